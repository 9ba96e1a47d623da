// libFuzzer target: the programming tool's work data sets as the register,
// the card or a damaged disk could leave them: the layout headers (".fds",
// and ".opt" where one exists) and the data files of an item of two files,
// read through the record store and shown field by field as the editors
// and the record list do, typed into, then saved back. Besides the
// sanitizers: a value a field refuses leaves its record as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/testing/fuzz_check.h"
#include "vorlin/records/tests/record_fixture.h"

namespace {

constexpr const char* kFormats[] = {"B", "P", "PS", "PC", "PSC", "PD2", "PSD1", "X", "XE"};
constexpr const char* kKinds[] = {"TB", "CB", "LB", "OB"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  vorlin::testing::RecordFixture fixture;
  fixture.SetItem({{"First", "01"}, {"Second", "02"}});
  const int fields = input.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < fields; ++i) {
    fixture.AddField(input.PickValueInArray(kFormats), input.ConsumeIntegralInRange(0, 1),
                     input.ConsumeIntegralInRange(0, 15), input.ConsumeIntegralInRange(0, 40),
                     input.ConsumeIntegralInRange(0, 8), input.PickValueInArray(kKinds),
                     input.ConsumeIntegralInRange(0, 1));
  }
  for (const char* name : {"First", "Second"}) {
    fixture.WriteHeader(name, input.ConsumeRandomLengthString(120));
    if (input.ConsumeBool())
      fixture.WriteData(name, input.ConsumeRandomLengthString(120), ".opt");
    fixture.WriteData(name, input.ConsumeRandomLengthString(600));
  }

  vorlin::VorlinSession& session = fixture.session;
  session.records.currentRecord = input.ConsumeIntegralInRange<int32_t>(-1, 20);
  session.store.ReadFileHeaders();
  session.store.LoadItemFiles();
  for (int slot = 0; slot < 2; ++slot)
    session.store.CountRecords(slot);
  const std::string typed = input.ConsumeRandomLengthString(24);
  for (int field = 0; field < fields; ++field) {
    for (const int32_t record : {0, 1, 2, 7})
      session.store.GetRecordFieldText(record, field);
    const auto slot = static_cast<std::size_t>(session.tables.fieldDefs[field].fileSlot);
    if (slot < session.records.buffers.size()) {
      std::string& record = session.records.buffers[slot];
      session.codec.DecodeField(field, record);
      const std::string before = record;
      testing_support::FuzzCheck(session.codec.EncodeField(typed, field, record) ||
                                 record == before);
    }
  }
  session.store.GetRecordKeyText(1);
  session.store.SaveItemFiles();
  session.store.InitBlankRecord();
  return 0;
}
