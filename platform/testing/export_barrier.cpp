/*
 * Checks an export library's test build by arming each kind of fault in turn and calling every
 * export, expecting one throw from the seam and the export's failure code back. The names to cover
 * come from the linker version script's global section, so an export without a call fails the
 * test.
 */
#include "platform/testing/export_barrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/files.h"
#include "platform/testing/export_fault.h"

namespace testing_support {

std::vector<std::string> VersionScriptNames(const std::filesystem::path& versionScript) {
  const std::string text = platform::ReadWholeFile(versionScript).value_or("");
  const auto global = text.find("global:");
  const auto local = text.find("local:");
  std::vector<std::string> names;
  if (global == std::string::npos || local == std::string::npos || local < global)
    return names;
  // The names lie between "global:" and "local:", and 7 skips "global:" itself: "global: a; b;
  // local: *;" gives the list " a; b; ", from which the pattern picks a and b.
  const std::string list = text.substr(global + 7, local - global - 7);
  const std::regex name("[A-Za-z_][A-Za-z0-9_]*");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator();
       ++it)
    names.push_back(it->str());
  return names;
}

void ExpectEveryExportCatches(const std::vector<ExportCall>& calls,
                              const std::filesystem::path& versionScript) {
  std::vector<std::string> tested;
  for (const ExportCall& call : calls)
    tested.push_back(call.name);
  std::vector<std::string> exported = VersionScriptNames(versionScript);
  ASSERT_FALSE(exported.empty()) << versionScript;
  std::sort(tested.begin(), tested.end());
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(tested, exported) << "every export needs its call";

  using export_fault::Fault;
  for (const Fault fault : {Fault::kLogicError, Fault::kBadAlloc, Fault::kNotAnException}) {
    for (const ExportCall& call : calls) {
      SCOPED_TRACE(call.name + ", fault " + std::to_string(static_cast<int>(fault)));
      export_fault::Arm(fault);
      const int32_t result = call.call();
      const int thrown = export_fault::Thrown();
      // Disarmed at once, so that nothing else the test runs meets the seam.
      export_fault::Arm(Fault::kNone);
      EXPECT_EQ(thrown, 1) << "the export did not run its inner layer under the guard";
      if (call.failure) {
        EXPECT_EQ(result, *call.failure);
      }
    }
  }
}

}  // namespace testing_support
