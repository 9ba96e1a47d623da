#pragma once
// The pictures of the register's special characters: bitmaps compiled into
// the program (drawn at build time from Code.ini) and looked up by the names
// that Code.ini gives them, as resource names without regard to case. Nothing
// is read from disk.

#include <QPixmap>
#include <string_view>

namespace vorlin {

// The picture named name ("SJ00B.BMP"); a null pixmap when there is none.
QPixmap PadPicture(std::string_view name);

}  // namespace vorlin
