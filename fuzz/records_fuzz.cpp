// Fuzz target: register records and the FILEDATE, ACCTLST and SPCDESC records.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/number/number_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 80));

  // A register record: decoding in place gives what decode gives; a short buffer is
  // read as padded with zero bytes.
  const lb::CheckRecord record = lb::CheckRecord::decode(bytes);
  std::vector<std::uint8_t> whole = bytes;
  whole.resize(lb::kCheckRecordLength, 0);
  lb::CheckRecord inPlace;
  inPlace.payeeName = "left from an earlier record";
  lb::CheckRecord::decodeInto(whole.data(), inPlace);
  FUZZ_CHECK(inPlace.date == record.date && inPlace.payeeName == record.payeeName &&
             inPlace.groupCode == record.groupCode && inPlace.categoryCode == record.categoryCode &&
             inPlace.specialDescriptionNumber == record.specialDescriptionNumber);
  FUZZ_CHECK(inPlace.accountCheckNumber == record.accountCheckNumber && inPlace.amount == record.amount);
  FUZZ_CHECK(record.date.size() == 8 && record.payeeName.size() == 19 && record.groupCode.size() == 6);
  FUZZ_CHECK(lb::displayDate(record.date).view().size() == 8);
  if (const auto number = lb::decodeCheckNumber(record)) {
    FUZZ_CHECK(number->account >= 1 && number->account <= 9);
    FUZZ_CHECK(number->number > 0);
  }
  // Text fields keep their bytes, so a record encodes back to what it was read from,
  // but for the numbers, whose zero has many forms.
  const auto encoded = record.encode();
  FUZZ_CHECK(std::equal(encoded.begin() + 8, encoded.begin() + 41, whole.begin() + 8));
  FUZZ_CHECK(std::equal(encoded.begin() + 49, encoded.end(), whole.begin() + 49));

  // The support records read and write their text fields unchanged.
  const lb::FileDateRecord date = lb::FileDateRecord::decode(bytes);
  FUZZ_CHECK(date.key.size() == 10 && date.startDate.size() == 8 && date.endDate.size() == 8);
  std::vector<std::uint8_t> dateBytes = bytes;
  dateBytes.resize(lb::kFileDateRecordLength, 0);
  FUZZ_CHECK(date.encode() == dateBytes);
  const long double last = date.lastRecordInUse();
  FUZZ_CHECK(last == lb::leadingNumber(date.key));
  std::vector<std::uint8_t> accountBytes = bytes;
  accountBytes.resize(lb::kAccountRecordLength, 0);
  FUZZ_CHECK(lb::AccountRecord::decode(bytes).encode() == accountBytes);
  std::vector<std::uint8_t> descriptionBytes = bytes;
  descriptionBytes.resize(lb::kSpecialDescriptionRecordLength, 0);
  FUZZ_CHECK(lb::SpecialDescriptionRecord::decode(bytes).encode() == descriptionBytes);
  return 0;
}
