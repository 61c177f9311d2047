// When the keys run out, every kind of question ends with InputEnded.
#include <gtest/gtest.h>

#include "platform/error.h"
#include "shared/console/console.h"
#include "support/fake_console_device.h"

namespace lb {
namespace {

TEST(InputEnded, AtAKey) {
  FakeConsoleDevice device;
  Console console(device);
  EXPECT_THROW(console.readKey(), InputEnded);
}

TEST(InputEnded, InTheMiddleOfALine) {
  FakeConsoleDevice device("HOU");
  Console console(device);
  EXPECT_THROW(console.readLine(), InputEnded);
}

TEST(InputEnded, AtANumberAfterARefusal) {
  FakeConsoleDevice device("X\r");
  Console console(device);
  EXPECT_THROW(console.readNumber("BALANCE"), InputEnded);
  EXPECT_EQ(device.row(2), "?Redo from start");
}

}  // namespace
}  // namespace lb
