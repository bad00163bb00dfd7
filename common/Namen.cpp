#include "common/Namen.h"

bool NameZulaessig(std::string_view name) {
  // "\" too, although it is no separator here: the learning programs' file
  // systems take it for one.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
