// The one source of a precompiled-header holder (cmake/Qrm910.cmake): the
// holder exists to compile the headers once for every target of its kind.
int main() {
  return 0;
}
