/*
 * Builds the user messages about unusable definitions: a fixed heading, then one line per problem
 * in the form "where: reason (value)". The list is capped at twenty lines, with a count of the
 * rest.
 */
#include "vorlin/records/definition_messages.h"

#include "tool_common/fixed_text.h"

namespace vorlin {

namespace {

using tool::FixedText;

// Bad definitions are listed up to this many in one box.
constexpr std::size_t kProblemsShown = 20;

std::string Line(const DefinitionProblem& problem) {
  std::string line = problem.where + ": " + problem.reason;
  // The value in brackets is left off when the problem has none, as for a screen with no
  // definition.
  if (!problem.value.empty())
    line += " (" + problem.value + ")";
  return line;
}

std::string Lines(const std::vector<const DefinitionProblem*>& problems) {
  std::string text;
  for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
    text += "\n" + Line(*problems[i]);
  // With 23 problems, 20 lines are shown and the closing line counts the remaining 3.
  if (problems.size() > kProblemsShown) {
    text += "\n" + FixedText("ほか ") + std::to_string(problems.size() - kProblemsShown) +
            FixedText(" 件");
  }
  return text;
}

}  // namespace

std::string DescribeLeftOutDefinitions(const std::vector<DefinitionProblem>& problems) {
  std::vector<const DefinitionProblem*> listed;
  for (const DefinitionProblem& problem : problems)
    listed.push_back(&problem);
  return FixedText("定義ファイルに使用できない項目があります。次の項目は使用しません。") +
         Lines(listed);
}

std::string DescribeDamagedScreen(std::string_view screen, const ScreenDefinition& read) {
  std::vector<const DefinitionProblem*> listed;
  // The damaged section, when there is one, goes first, ahead of the left-out field definitions,
  // so the cap never drops it.
  if (read.damage)
    listed.push_back(&*read.damage);
  for (const DefinitionProblem& problem : read.leftOut)
    listed.push_back(&problem);
  return FixedText("画面の定義（") + std::string(kScreenDefinitions) + " [" + std::string(screen) +
         "]" +
         FixedText(
             "）が見つからないか壊れているため、この画面を開けません。"
             "インストールを確認してください。") +
         Lines(listed);
}

}  // namespace vorlin
