#pragma once
// Qt's bitmap reader takes a Windows bitmap whose file ends before its last
// row, and leaves the rows it could not read as the memory held them: stripes
// and bars that are not in the file. The logo maker refuses such a picture.

#include <string_view>

namespace crestpad {

// Whether the bytes are a Windows bitmap of plain rows (uncompressed or bit
// fields, any depth, either row order, a Windows or OS/2 header) whose rows,
// as its header gives them, do not all fit in the file. Other pictures, and
// compressed bitmaps, are not judged here: false.
bool BitmapEndsBeforeItsRows(std::string_view bytes);

}  // namespace crestpad
