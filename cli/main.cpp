// quendal-netzwerk: the tool's tasks without a window, for the school's
// server and for scripts.

#include <iostream>
#include <string>
#include <vector>

#include "cli/Kommandozeile.h"
#include "platform/Systemplattform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/Codec.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> argumente;
#ifdef _WIN32
  // The arguments as Windows passes them (UTF-16), in UTF-8 like on Linux;
  // the output is UTF-8 bytes as they are, with "\n" line ends.
  int anzahl = 0;
  if (wchar_t** breit = CommandLineToArgvW(GetCommandLineW(), &anzahl)) {
    for (int i = 1; i < anzahl; ++i) {
      const std::wstring_view arg(breit[i]);
      std::u16string einheiten(arg.begin(), arg.end());
      std::string bytes(reinterpret_cast<const char*>(einheiten.data()), einheiten.size() * 2);
      argumente.push_back(Utf8Kodieren(Utf16Dekodieren(bytes, false)));
    }
    LocalFree(breit);
  }
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#else
  argumente.assign(argv + 1, argv + argc);
#endif
  Systemplattform platform;
  Standardkonsole konsole;
  const int code = KommandozeileAusfuehren(argumente, platform, konsole, std::cout, std::cerr);
  std::cout.flush();
  return code;
}
