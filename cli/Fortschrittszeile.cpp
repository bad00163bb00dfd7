#include "cli/Fortschrittszeile.h"

#include <algorithm>

#include "common/Meldungen.h"
#include "platform/Codec.h"

namespace {

// Characters, not bytes, so the line is wiped whole whatever it holds.
std::size_t Zeichen(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The entry in hand, cut so the line fits an 80-column terminal.
std::string Gekuerzt(const std::string& utf8, std::size_t hoechstens) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && n++ == hoechstens)
      return utf8.substr(0, i) + "…";
  }
  return utf8;
}

}  // namespace

Fortschrittszeile::Fortschrittszeile(std::ostream& fehler, std::string was, bool zeigen,
                                     std::chrono::milliseconds nach)
    : fehler_(fehler), was_(std::move(was)) {
  if (!zeigen) return;
  zeichner_ = std::thread([this, nach] {
    std::unique_lock<std::mutex> sperre(mutex_);
    if (signal_.wait_for(sperre, nach, [this] { return ende_; }) && nach.count() > 0) return;
    faellig_ = true;
    while (!ende_) {
      Zeigen(fortschritt_.Stand());
      signal_.wait_for(sperre, std::chrono::milliseconds(200), [this] { return ende_; });
    }
  });
}

Fortschrittszeile::~Fortschrittszeile() {
  if (!zeichner_.joinable()) return;
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    ende_ = true;
  }
  signal_.notify_all();
  zeichner_.join();
  if (!faellig_) return;
  // The last state once more, so the line shows how it ended even when the
  // work was faster than one turn; then wiped for what follows.
  Zeigen(fortschritt_.Stand());
  fehler_ << '\r' << std::string(breite_, ' ') << '\r' << std::flush;
}

void Fortschrittszeile::Zeigen(const Fortschrittsstand& stand) {
  std::string zeile = was_;
  if (stand.gesamt > 0)
    zeile +=
        ": " + AnsiZuAnzeige(MeldungAnsi(T::FortschrittZaehler, {std::to_string(stand.erledigt),
                                                                 std::to_string(stand.gesamt)}));
  if (!stand.was.empty()) zeile += " " + Gekuerzt(AnsiZuAnzeige(stand.was), 40);
  const std::size_t breite = Zeichen(zeile);
  if (breite < breite_) zeile += std::string(breite_ - breite, ' ');
  breite_ = std::max(breite_, breite);
  fehler_ << '\r' << zeile << std::flush;
}
