#pragma once
// A watch over the catalogue's fills (MeldungAnsi): told of every fill whose
// count of values differs from its text's count of "#" (a value dropped, or a
// "#" left to be shown). The tests set it, so a caller and its text cannot
// drift apart unnoticed; the program sets none.

#include <cstddef>
#include <string_view>

using Platzhalterwache = void (*)(std::string_view text, std::size_t werte);
void PlatzhalterwacheSetzen(Platzhalterwache wache);
