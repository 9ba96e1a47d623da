/*
 * Keeps one tick per item of the session's item table and turns the ticks into the session's
 * selection when a source is clicked. Texts and Rows read the catalogue and the item table afresh
 * on each call, while the tick vector is sized once at construction, so every tick index is
 * checked against its size.
 */
#include "vorlin/screens/select_file_form_logic.h"

namespace vorlin {

namespace {

// Catalogue keys in source-index order, the same order as the window's captions.
constexpr const char* kSourceKeys[kSourceCount] = {"FromECR", "FromPC", "FromSD", "FromMRS"};

}  // namespace

SelectFileFormLogic::SelectFileFormLogic(Navigator& navigator)
    : navigator_(navigator), ticks_(navigator.session().tables.items.size(), false) {}

SelectFileTexts SelectFileFormLogic::Texts() const {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  SelectFileTexts texts;
  texts.appName = CatalogueCaption(catalogue, "SECTION", "AppName");
  texts.machineName = CatalogueCaption(catalogue, "SECTION", "MachienName");
  for (int s = 0; s < kSourceCount; ++s)
    texts.sources[s] = CatalogueCaption(catalogue, "SelectFile", kSourceKeys[s]);
  texts.instruction = CatalogueCaption(catalogue, "SelectFile", "Label1");
  texts.allItem = CatalogueCaption(catalogue, "SelectFile", "All-item");
  texts.noItem = CatalogueCaption(catalogue, "SelectFile", "No-item");
  return texts;
}

std::vector<std::string> SelectFileFormLogic::Rows() const {
  std::vector<std::string> rows;
  for (const ItemEntry& item : navigator_.session().tables.items)
    rows.push_back(item.caption);
  return rows;
}

void SelectFileFormLogic::SetTick(int row, bool ticked) {
  // Rows outside the vector are ignored, including -1 for an item not in the list.
  if (row >= 0 && row < static_cast<int>(ticks_.size()))
    ticks_[row] = ticked;
}

void SelectFileFormLogic::AllItem() {
  const std::vector<ItemEntry>& items = navigator_.session().tables.items;
  // Stops at the shorter of ticks and items; items added after construction never get a tick.
  for (std::size_t row = 0; row < ticks_.size() && row < items.size(); ++row) {
    if (items[row].allItemFlag == 1)
      ticks_[row] = true;
  }
}

void SelectFileFormLogic::NoItem() {
  ticks_.assign(ticks_.size(), false);
}

void SelectFileFormLogic::PointerOverSource(int source) {
  redSource_ = source >= 0 && source < kSourceCount ? source : -1;
}

bool SelectFileFormLogic::Fetch(int source) {
  // The fetching_ flag turns away a second click while a fetch is running.
  if (fetching_ || source < 0 || source >= kSourceCount)
    return false;
  fetching_ = true;
  std::vector<ItemEntry>& items = navigator_.session().tables.items;
  bool anyTicked = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Every item's selected flag is rewritten; items beyond the tick vector become 0. The ticks
    // themselves stay, so a failed fetch keeps them on screen.
    items[i].selected = i < ticks_.size() && ticks_[i] ? 1 : 0;
    anyTicked = anyTicked || items[i].selected == 1;
  }
  bool fetched = false;
  if (!anyTicked) {
    const tool::TextCatalogue& catalogue = navigator_.catalogue();
    navigator_.ui().ShowMessage({catalogue.GetMesText("SelectFile", "msg-NoSelect"),
                                 catalogue.GetMesText("SECTION", "AppName"),
                                 tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
  } else {
    // The source index is cast straight to DataSource.
    fetched = navigator_.flows().Open(static_cast<DataSource>(source));
  }
  // Cleared before HandOver, so the flag is already reset whatever the handover does.
  fetching_ = false;
  if (fetched)
    navigator_.HandOver(MainWindow::kHomeCard);
  return fetched;
}

}  // namespace vorlin
