// The manufacturers and classes an article import met whose names the settings file cannot hold: a manufacturer
// names the section of its classes ("Klassen_" + name) and stands as a value of [Hersteller], a class stands as a
// value of that section. They are not registered (no key or section of them is written, so none reads back as
// another name), and the import says once, at its end, which they were and why; their articles are imported
// either way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A message box shows a screen of lines: the names beyond these are counted, not listed.
constexpr std::size_t kUnregisteredListed = 20;

// What keeps the manufacturer's name out of the settings file, "" when it can stand there.
std::string ManufacturerNameFault(const std::string& manufacturer);
// The same for a class's name.
std::string ClassNameFault(const std::string& klasse);

class UnregisteredNames {
 public:
  // A manufacturer whose name cannot be held, with a class met for it ("" for none). `listed`: [Hersteller] holds
  // it already (a file written by hand or by an earlier program), so only its classes go unregistered.
  void AddManufacturer(const std::string& manufacturer, const std::string& fault, bool listed,
                       const std::string& klasse);
  // A class whose own name cannot be held, of a manufacturer that can.
  void AddClass(const std::string& manufacturer, const std::string& klasse, const std::string& fault);

  bool Empty() const { return lines_.empty(); }
  // The lead and one line per manufacturer, or per class of its own fault, each name with why.
  std::string Message() const;
  // Says the message once in the running library's box; nothing when there is nothing to say.
  void Say() const;

 private:
  struct Line {
    std::string manufacturer;
    std::string fault;
    bool manufacturerRefused = false;  // the manufacturer's name is at fault, else the one class's
    bool listed = false;
    std::vector<std::string> classes;
  };
  std::vector<Line> lines_;
};
