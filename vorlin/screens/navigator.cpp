#include "vorlin/screens/navigator.h"

namespace vorlin {

MainWindow EditorForScreen(std::string_view screen) {
  const std::size_t blank = screen.find(' ');
  if (blank == std::string_view::npos)
    return MainWindow::kRecordEditor;
  if (screen.substr(0, blank) == "MesText")
    return MainWindow::kMessageEditor;
  if (screen.substr(blank + 1) == "List")
    return MainWindow::kRecordList;
  return MainWindow::kRecordEditor;
}

MainWindow WindowToReturnTo(std::string_view screen) {
  return screen.find(" List") != std::string_view::npos ? MainWindow::kRecordList
                                                        : MainWindow::kHomeCard;
}

std::string ItemNameOf(std::string_view screen) {
  const std::size_t blank = screen.find(' ');
  if (blank == std::string_view::npos)
    return {};
  std::string_view name = screen.substr(0, blank);
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  return std::string(name);
}

std::optional<std::string> CatalogueCaption(const tool::TextCatalogue& catalogue,
                                            std::string_view section, std::string_view key) {
  std::string text = catalogue.GetMesText(section, key);
  if (text == tool::kNotConfigured)
    return std::nullopt;
  return text;
}

}  // namespace vorlin
