// Test support: assert that a statement fails with a given error number.
//
//   EXPECT_LB_ERROR(drives.remove(lb::DosPath::parse("B:NONE")), lb::ErrorNumber::FileNotFound);
//
// The failure message names the number that came instead (and its detail), or says
// that nothing was thrown.
#pragma once

#include <gtest/gtest.h>

#include <exception>

#include "platform/error.h"

namespace lb {

template <class F>
::testing::AssertionResult throwsLbError(F&& f, ErrorNumber expected) {
  try {
    f();
  } catch (const LbError& e) {
    if (e.errorNumber() == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "error " << number(e.errorNumber()) << " (" << e.what()
                                         << ") instead of error " << number(expected);
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << "exception \"" << e.what() << "\" instead of error " << number(expected);
  }
  return ::testing::AssertionFailure() << "nothing thrown instead of error " << number(expected);
}

}  // namespace lb

#define EXPECT_LB_ERROR(statement, errorNumber) \
  EXPECT_TRUE(::lb::throwsLbError([&] { (void)(statement); }, (errorNumber)))
#define ASSERT_LB_ERROR(statement, errorNumber) \
  ASSERT_TRUE(::lb::throwsLbError([&] { (void)(statement); }, (errorNumber)))
