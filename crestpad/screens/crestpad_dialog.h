#pragma once
// The base of the logo maker's modal windows (the saved-logo list, the
// preview of the save): a fixed dialog border without a close box, the
// design font of 9 points, a client area given in twips, centred on the
// screen when it shows.

#include <QDialog>
#include <QSize>

namespace crestpad {

class CrestpadDialog : public QDialog {
 public:
  CrestpadDialog(const QString& caption, QSize clientTwips, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace crestpad
