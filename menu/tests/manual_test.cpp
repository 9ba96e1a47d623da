// The manual that the build typesets beside the menu from the help page and
// the pictures of the windows, read back with poppler's tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/testing/pdf_text.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSuite = QRM910_SUITE_DIR;
const fs::path kManual = kSuite / "QR_M910Manual.pdf";
const fs::path kHelpPage = kSuite / "QR_M910Manual1.html";

// What a program prints on its standard output (through a shell only to
// redirect it: the arguments are passed as they are).
std::string OutputOf(const std::vector<std::string>& command) {
  const testing_support::TempDir temp;
  const fs::path out = temp / "out.txt";
  std::vector<std::string> arguments{"-c", "out=\"$1\"; shift; \"$@\" > \"$out\"", "sh",
                                     out.string()};
  arguments.insert(arguments.end(), command.begin(), command.end());
  auto process = platform::ChildProcess::Start("/bin/sh", arguments);
  if (!process)
    return {};
  process->Wait();
  return process->ExitCode() == 0 ? platform::ReadWholeFile(out).value_or("") : "";
}

std::string Whole(const std::vector<std::string>& pages) {
  return std::accumulate(pages.begin(), pages.end(), std::string());
}

// The pictures the help page shows, as their sources name them.
std::vector<std::string> PicturesOfHelpPage() {
  const std::string page = platform::ReadWholeFile(kHelpPage).value_or("");
  const std::regex image("<img [^>]*src=\"([^\"]+)\"");
  std::vector<std::string> pictures;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), image);
       it != std::sregex_iterator(); ++it)
    pictures.push_back((*it)[1]);
  return pictures;
}

// Width and height of a PNG file from its header; nullopt for another file.
std::optional<std::pair<int, int>> PngSize(const fs::path& file) {
  const std::string bytes = platform::ReadWholeFile(file).value_or("");
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
    return std::nullopt;
  auto number = [&bytes](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return std::pair{number(16), number(20)};
}

// A heading of the help page that has an id: its level, id and text.
struct HelpHeading {
  int level = 0;
  std::string id;
  std::string text;
};

std::string WithoutTags(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
  for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                                          std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
    text = std::regex_replace(text, std::regex(entity), character);
  return text;
}

// The chapters and sections, in the page's order.
std::vector<HelpHeading> SectionsOf(const std::string& page) {
  const std::regex heading(R"re(<h([23]) id="([^"]+)">([^<]*)</h[23]>)re");
  std::vector<HelpHeading> headings;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), heading);
       it != std::sregex_iterator(); ++it)
    headings.push_back({std::stoi((*it)[1]), (*it)[2], (*it)[3]});
  return headings;
}

// The markup of a chapter or section, from its heading to the next one of a
// chapter or section.
std::string SectionMarkup(const std::string& page, const std::string& id) {
  const std::size_t start = page.find(" id=\"" + id + "\"");
  if (start == std::string::npos)
    return {};
  const std::size_t body = page.find('>', start);
  const std::size_t end = std::min(page.find("<h2", body), page.find("<h3", body));
  return page.substr(body + 1, end == std::string::npos ? end : end - body - 1);
}

class HelpPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto read = platform::ReadWholeFile(kHelpPage);
    ASSERT_TRUE(read) << "no help page at " << kHelpPage;
    page_ = *read;
    sections_ = SectionsOf(page_);
    ASSERT_TRUE(std::any_of(sections_.begin(), sections_.end(),
                            [](const HelpHeading& h) { return h.level == 3; }));
  }

  std::string page_;
  std::vector<HelpHeading> sections_;
};

// The contents list every chapter and section, in order, each a link to it.
TEST_F(HelpPageTest, TheContentsLinkEveryChapterAndSection) {
  const std::size_t begin = page_.find("<nav id=\"contents\">");
  ASSERT_NE(begin, std::string::npos);
  const std::string contents = page_.substr(begin, page_.find("</nav>", begin) - begin);
  const std::regex link(R"re(<a href="#([^"]+)">([^<]*)</a>)re");
  std::vector<std::pair<std::string, std::string>> linked;
  for (auto it = std::sregex_iterator(contents.begin(), contents.end(), link);
       it != std::sregex_iterator(); ++it)
    linked.emplace_back((*it)[1], (*it)[2]);
  std::vector<std::pair<std::string, std::string>> expected;
  for (const HelpHeading& heading : sections_)
    expected.emplace_back(heading.id, heading.text);
  EXPECT_EQ(linked, expected);
}

// Every reference to a chapter or section ("2.3", "7章", "「8. 困ったときは」")
// is a link to it, and every link within the page leads to a place in it.
TEST_F(HelpPageTest, EveryCrossReferenceIsALinkToItsSection) {
  std::map<std::string, std::string> idOfNumber;
  for (const HelpHeading& heading : sections_) {
    std::string number = heading.text.substr(0, heading.text.find(' '));
    if (number.back() == '.')
      number.pop_back();
    idOfNumber[number] = heading.id;
  }
  // The text, without the head, the headings and the contents.
  std::string body = page_.substr(page_.find("<body>"));
  body = std::regex_replace(body, std::regex(R"(<h\d[^>]*>[^<]*</h\d>)"), "");
  body.erase(body.find("<nav"), body.find("</nav>") - body.find("<nav"));

  const std::regex chapter(R"((\d)章)");
  const std::regex link(R"re(<a href="([^"]*)">([^<]*)</a>)re");
  bool anyLink = false;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), link); it != std::sregex_iterator();
       ++it) {
    const std::string href = (*it)[1];
    const std::string text = (*it)[2];
    if (href.rfind('#', 0) != 0)
      continue;
    anyLink = true;
    EXPECT_NE(page_.find(" id=\"" + href.substr(1) + "\""), std::string::npos) << href;
    std::smatch number;
    if (std::regex_search(text, number, chapter) ||
        std::regex_search(text, number, std::regex(R"(^(\d)(?:\.(\d))?)"))) {
      const std::string section =
          number[2].matched ? number[1].str() + "." + number[2].str() : number[1].str();
      EXPECT_EQ("#" + idOfNumber[section], href) << text;
    } else {
      ADD_FAILURE() << "a link that names no section: " << text;
    }
  }
  EXPECT_TRUE(anyLink) << "the page refers to its sections";

  const std::string unlinked = WithoutTags(std::regex_replace(body, link, ""));
  for (auto it = std::sregex_iterator(unlinked.begin(), unlinked.end(), chapter);
       it != std::sregex_iterator(); ++it)
    ADD_FAILURE() << "not a link: " << (*it)[0];
  const std::regex sectionNumber(R"((?:^|[^\d.])(\d\.\d)(?![\d.]))");
  for (auto it = std::sregex_iterator(unlinked.begin(), unlinked.end(), sectionNumber);
       it != std::sregex_iterator(); ++it)
    EXPECT_FALSE(idOfNumber.count((*it)[1])) << "not a link: " << (*it)[1];
  const std::regex chapterTitle(R"(「(\d)\. )");
  for (auto it = std::sregex_iterator(unlinked.begin(), unlinked.end(), chapterTitle);
       it != std::sregex_iterator(); ++it)
    ADD_FAILURE() << "not a link: " << (*it)[0];
}

// What the sections say, and what they must no longer say.
TEST_F(HelpPageTest, SectionsSayWhereTheAnswerIs) {
  struct Case {
    const char* section;
    std::vector<std::string> says;
    std::vector<std::string> neverSays;
  };
  const Case cases[] = {
      // Connecting on USB: how to find the register's name and numbers.
      {"install-usb",
       {"sudo dmesg | tail", "lsusb", "udevadm info --attribute-walk --name=/dev/ttyACM0",
        "grep -E 'idVendor|idProduct|product'", "ATTRS{product}==\"*QR-M910*\"",
        "ATTRS{idVendor}==\"vvvv\", ATTRS{idProduct}==\"pppp\"", "ls -l /dev/N920J001"},
       {"の説明のとおり"}},
      // Printing without a printer makes a PDF file, asking where.
      {"tallyview-print",
       {"「PDFファイル」", "「PDFファイルに印刷」", "「保存」"},
       {"プリンタが見つかりません"}},
      {"trouble", {"「PDFファイル」", "「PDFファイルに印刷」"}, {}},
      // Cancel acts at once.
      {"messages-progress", {"１秒以内"}, {"待ち時間が終わった"}},
      // The result of the last run.
      {"messages-tools", {"Communicator/error.txt"}, {"通信記録の結果コードでわかります"}},
      {"messages-codes",
       {"Communicator/error.txt", "151 は成功", "113 はキャンセル", "次の通信を始めるときに消され"},
       {"最後の行の結果コードを"}},
  };
  for (const Case& c : cases) {
    const std::string text = WithoutTags(SectionMarkup(page_, c.section));
    ASSERT_FALSE(text.empty()) << c.section;
    for (const std::string& phrase : c.says)
      EXPECT_NE(text.find(phrase), std::string::npos) << c.section << " does not say " << phrase;
    for (const std::string& phrase : c.neverSays)
      EXPECT_EQ(text.find(phrase), std::string::npos) << c.section << " still says " << phrase;
  }
}

// The first fetch from the register ticks the items before it clicks the
// source: a click with nothing ticked fetches nothing.
TEST_F(HelpPageTest, TheFirstFetchTicksTheItemsFirst) {
  const std::string markup = SectionMarkup(page_, "install-usb");
  const std::size_t click = markup.find("「◆レジスタから」");
  ASSERT_NE(click, std::string::npos);
  const std::size_t begin = markup.rfind("<li>", click);
  ASSERT_NE(begin, std::string::npos);
  const std::string text = markup.substr(begin, markup.find("</li>", click) - begin);
  const std::size_t tick = text.find("「全項目」");
  ASSERT_NE(tick, std::string::npos) << text;
  EXPECT_LT(tick, text.find("「◆レジスタから」")) << text;
}

// The failures that leave no line in the logs are named, with their codes:
// the open of the link and the staging before it.
TEST_F(HelpPageTest, NamesTheFailuresThatWriteNoLogLine) {
  const std::string markup = SectionMarkup(page_, "messages-codes");
  const std::size_t said = markup.find("行が書かれません");
  ASSERT_NE(said, std::string::npos);
  const std::size_t list = markup.find("<ul>", said);
  ASSERT_NE(list, std::string::npos);
  const std::string failures = WithoutTags(markup.substr(list, markup.find("</ul>", list) - list));
  std::set<std::string> codes;
  const std::regex number(R"(\d+)");
  for (auto it = std::sregex_iterator(failures.begin(), failures.end(), number);
       it != std::sregex_iterator(); ++it)
    codes.insert((*it)[0]);
  for (const char* code : {"85", "35", "41", "50", "55", "3", "5", "12", "180", "113"})
    EXPECT_TRUE(codes.count(code)) << code << " is not among the failures without a log line";
}

class ManualTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read from a copy: the reader leaves its text beside the PDF, and the
    // tests run at once.
    std::error_code ec;
    fs::copy_file(kManual, copy_, ec);
    ASSERT_FALSE(ec) << "no manual at " << kManual;
    const auto read = tool::testing::PdfPages(copy_);
    ASSERT_TRUE(read) << "no readable PDF at " << kManual;
    pages_ = *read;
    text_ = Whole(pages_);
  }

  testing_support::TempDir temp_;
  const fs::path copy_ = temp_ / "QR_M910Manual.pdf";
  std::vector<std::string> pages_;
  std::string text_;
};

// Each line of the table of contents names a heading and the page it is on.
TEST_F(ManualTest, TheTableOfContentsNamesThePageOfEveryHeading) {
  const std::regex line(R"(^\s*(\d\.(?:\d )?\s*\S.*?)\s{2,}(\d+)\s*$)");
  std::map<std::string, int> contents;
  // The contents begin on the second page and end before the first chapter.
  for (std::size_t p = 1; p < pages_.size(); ++p) {
    if (contents.count("1. はじめに") && static_cast<int>(p) + 1 >= contents["1. はじめに"])
      break;
    std::istringstream page(pages_[p]);
    for (std::string text; std::getline(page, text);) {
      std::smatch match;
      if (std::regex_match(text, match, line))
        contents[match[1]] = std::stoi(match[2]);
    }
  }
  for (const char* chapter :
       {"1. はじめに", "2. インストールとレジスタの接続", "3. 設定ツール（ヴォルリン）",
        "4. 売上集計（タリービュー）", "5. 電子ジャーナル（ロールキープ）",
        "6. ロゴ作成（クレストパッド）", "7. 通信と、そのメッセージ", "8. 困ったときは"})
    EXPECT_TRUE(contents.count(chapter)) << chapter << " is not in the table of contents";
  EXPECT_GT(contents.size(), 30u) << "the sections are listed too";
  // Every section the text refers to, as (4.7) or "2.3 title", exists.
  std::set<std::string> sections;
  for (const auto& [heading, page] : contents)
    sections.insert(heading.substr(0, heading.find(' ')));
  const std::regex reference(R"(（(\d\.\d)）|「(\d\.\d) )");
  for (auto it = std::sregex_iterator(text_.begin(), text_.end(), reference);
       it != std::sregex_iterator(); ++it) {
    const std::string section = (*it)[1].matched ? (*it)[1] : (*it)[2];
    EXPECT_TRUE(sections.count(section)) << "the text refers to a section " << section;
  }
  for (const auto& [heading, page] : contents) {
    ASSERT_GE(page, 1);
    ASSERT_LE(page, static_cast<int>(pages_.size())) << heading;
    EXPECT_NE(pages_[page - 1].find(heading), std::string::npos)
        << heading << " is not on page " << page;
  }
}

// The manual tells how to do each tool's everyday tasks with the captions
// the windows show, and how to connect the register.
TEST_F(ManualTest, TellsEachToolsEverydayTasks) {
  const std::map<std::string, std::vector<std::string>> tasks = {
      {"install",
       {"setupdeck", "70-qrm910.rules", "udevadm control --reload-rules", "/dev/N920J001",
        "dialout", "usermod -aG dialout", "/dev/ttyS0", "49152", "TALVO/QRM910", "xdg-utils"}},
      {"programming",
       {"◆レジスタから", "◆初期値から", "全項目", "パソコンへ", "レジスタへ", "新規作成",
        "貼り付け", "特殊文字入力", "左揃え", "Ctrl+L", "Ctrl+E", "Ctrl+R",
        "もう一度送信しますか？"}},
      {"sales",
       {"◆ＳＤカードから", "年」「月」「日」「時刻", "期間計2", "この列で並べ替えますか？",
        "グラフ1", "グラフ2", "範囲指定", "部門選択", "一括 CSV 保存", "フォルダを開く", "日報印字",
        "オプション", "202403152130部門期間計１.csv"}},
      {"journal",
       {"◆レジスタから取り込む", "開始日", "カレンダー", "表示", "レジで印字", "35000行",
        "レジのジャーナル消去", "2403.LNK"}},
      {"logos",
       {"◆店名ロゴ", "◆領収証ロゴ", "サンプルデータから選択", "ファイルから選択", "縦書き",
        "拡大2倍", "印刷密度", "保存終了", "印字率制限を超えた", "編集/削除", "レジスタへ送信",
        "SDカードへ保存", "TENMEI", "RYOUSYU"}},
  };
  for (const auto& [part, phrases] : tasks) {
    for (const std::string& phrase : phrases)
      EXPECT_NE(text_.find(phrase), std::string::npos) << part << ": " << phrase;
  }
}

// Every result code that the communicator's message table knows is in the
// manual's table of codes, with what to do.
TEST_F(ManualTest, SaysWhatToDoForEveryResultCodeOfTheCommunicator) {
  const auto table = platform::ReadWholeFile(QRM910_RESULT_MESSAGES);
  ASSERT_TRUE(table);
  // The section itself, after its line in the table of contents.
  const std::size_t start = text_.rfind("7.3 通信の結果と結果コード");
  ASSERT_NE(start, std::string::npos);
  const std::string codes = text_.substr(start, text_.find("8. 困ったときは", start) - start);
  std::set<std::string> listed;
  const std::regex cell(R"((?:^|\n)\s*((?:\d+, )*\d+)\s)");
  for (auto it = std::sregex_iterator(codes.begin(), codes.end(), cell);
       it != std::sregex_iterator(); ++it) {
    std::istringstream numbers(std::regex_replace(std::string((*it)[1]), std::regex(","), " "));
    for (std::string code; numbers >> code;)
      listed.insert(code);
  }
  std::istringstream lines(*table);
  int known = 0;
  for (std::string entry; std::getline(lines, entry);) {
    std::smatch match;
    if (!std::regex_match(entry, match, std::regex(R"((\d+) \d .*)")))
      continue;
    ++known;
    const std::string code = match[1];
    // 113 and 151 are the run's cancel and success, which the log writes as 36 and 00.
    const std::string logged = code == "113" ? "36" : code == "151" ? "00" : code;
    EXPECT_TRUE(listed.count(logged)) << "result code " << code << " is not explained";
  }
  EXPECT_GT(known, 20) << "the message table was read";
  EXPECT_NE(codes.find("pw.log"), std::string::npos);
}

// The pictures are the real windows' pictures that the build took: each one
// the help page shows lies in help/ beside it and is in the PDF at its size.
TEST_F(ManualTest, ShowsThePicturesOfTheWindowsThatTheHelpPageShows) {
  const std::vector<std::string> pictures = PicturesOfHelpPage();
  ASSERT_FALSE(pictures.empty());
  std::multiset<std::pair<int, int>> expected;
  for (const std::string& picture : pictures) {
    EXPECT_EQ(picture.rfind("help/", 0), 0u) << picture;
    const auto size = PngSize(kSuite / picture);
    ASSERT_TRUE(size) << picture << " is no PNG picture beside the help page";
    expected.insert(*size);
  }
  // pdfimages -list: page, num, type, width, height, ...
  const std::string list = OutputOf({"pdfimages", "-list", copy_.string()});
  ASSERT_FALSE(list.empty()) << "pdfimages failed";
  std::multiset<std::pair<int, int>> embedded;
  std::istringstream rows(list);
  for (std::string row; std::getline(rows, row);) {
    std::istringstream fields(row);
    int page = 0;
    int number = 0;
    std::string type;
    int width = 0;
    int height = 0;
    if (fields >> page >> number >> type >> width >> height && type == "image")
      embedded.insert({width, height});
  }
  EXPECT_EQ(embedded, expected);
}

TEST_F(ManualTest, EmbedsTheIpaFontsAndSpellsTheLogosAsTheLogoMakerDoes) {
  const std::string fonts = OutputOf({"pdffonts", copy_.string()});
  ASSERT_FALSE(fonts.empty()) << "pdffonts failed";
  std::istringstream rows(fonts);
  std::string row;
  std::getline(rows, row);
  std::getline(rows, row);
  int count = 0;
  for (; std::getline(rows, row); ++count) {
    EXPECT_EQ(row.rfind("IPA", 0), 0u) << row;
    EXPECT_NE(row.find(" yes "), std::string::npos) << "not embedded: " << row;
  }
  EXPECT_GT(count, 0);
  // One spelling of the receipt logo, the logo maker's.
  EXPECT_NE(text_.find("領収証ロゴ"), std::string::npos);
  EXPECT_EQ(text_.find("領収書ロゴ"), std::string::npos);
  const std::string page = platform::ReadWholeFile(kHelpPage).value_or("");
  EXPECT_EQ(page.find("領収書ロゴ"), std::string::npos);
}

// The help page's links to its sections read as text in the PDF, which has
// no such places to lead to.
TEST_F(ManualTest, LeadsNowhereOutsideItself) {
  const std::string pdf = platform::ReadWholeFile(copy_).value_or("");
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(pdf.find("/URI (#"), std::string::npos);
}

// The build step makes the same file from the same help page and pictures.
TEST_F(ManualTest, TypesettingAgainGivesTheSameBytes) {
  const testing_support::TempDir temp;
  const fs::path again = temp / "again.pdf";
  auto run = platform::ChildProcess::Start(
      "/usr/bin/env",
      {"QT_QPA_PLATFORM=offscreen", QRM910_MAKE_MANUAL, kHelpPage.string(), again.string()});
  ASSERT_TRUE(run);
  run->Wait();
  ASSERT_EQ(run->ExitCode(), 0);
  EXPECT_TRUE(platform::ReadWholeFile(again) == platform::ReadWholeFile(kManual))
      << "the manual differs from one run to the next";
}

}  // namespace
