#pragma once
// Finds the lines of shared code that branch on a street: the city compared
// with a number or a street's constant, a switch on the city, a street's
// constant or city list written out, a street's name in an identifier, a
// street's folder included or one of its classes named. Range checks of the
// city (below 0, past the street count, past a list's size) are not branches.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kalvette::seam {

class StreetScan {
 public:
  // `streetClasses`: the classes and structs the street folders declare;
  // naming one from shared code is a branch on that street too.
  explicit StreetScan(std::vector<std::string> streetClasses = {});

  // Whether the line branches on a street. Feed a file's lines in order:
  // a block comment open at the end of one line is carried to the next.
  bool Alarms(std::string_view line);
  // Back to the start of a file.
  void NewFile() { inBlockComment_ = false; }

 private:
  std::string Code(std::string_view line);
  bool NamesAStreetClass(const std::string& code) const;

  std::vector<std::string> streetClasses_;
  bool inBlockComment_ = false;
};

// The classes and structs declared at the top of the headers of src/kitchens/<street>/.
std::vector<std::string> StreetClasses(const std::filesystem::path& src);

// Whether a source under src/ is shared code that the scan walks: every folder
// but the streets' and the app's, and not the stored keys of src/state (they
// are the save format, named for their streets on purpose).
bool IsSharedSource(const std::filesystem::path& relative);

// "src/dir/file.cpp:12: the line" for each line of shared code under `src`
// that branches on a street.
std::vector<std::string> SharedLinesNamingAStreet(const std::filesystem::path& src);

}  // namespace kalvette::seam
