/*
 * Keeps a process-wide table of held folders, keyed by normalised path and guarded by one mutex.
 * Each Ordnersperre waits until every folder it names is free or already held by its own thread,
 * then counts itself into them all. Its destructor counts out and wakes every waiter.
 */
#include "common/Ordnersperre.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Pfad.h"

namespace {

// The holding thread, and how many live Ordnersperre objects of that thread hold this key.
struct Halter {
  std::thread::id faden;
  int anzahl = 0;
};

std::mutex g_sperre;
std::condition_variable g_frei;
std::map<AnsiString, Halter>& Gehalten() {
  static std::map<AnsiString, Halter> gehalten;
  return gehalten;
}

// "C:\Kl\" becomes "C:\KL"; size > 1 keeps a lone separator.
AnsiString Schluessel(AnsiString ordner) {
  while (ordner.size() > 1 && IstTrenner(ordner.back())) ordner.pop_back();
  return GrossAscii(ordner);
}

}  // namespace

Ordnersperre::Ordnersperre(std::vector<AnsiString> ordner) {
  for (AnsiString& o : ordner) schluessel_.push_back(Schluessel(std::move(o)));
  std::sort(schluessel_.begin(), schluessel_.end());
  schluessel_.erase(std::unique(schluessel_.begin(), schluessel_.end()), schluessel_.end());
  const std::thread::id ich = std::this_thread::get_id();
  std::unique_lock<std::mutex> sperre(g_sperre);
  // All at once or none, so two changes of the same two folders cannot
  // each hold one and wait for the other.
  g_frei.wait(sperre, [&] {
    return std::all_of(schluessel_.begin(), schluessel_.end(), [&](const AnsiString& s) {
      const auto it = Gehalten().find(s);
      return it == Gehalten().end() || it->second.faden == ich;
    });
  });
  for (const AnsiString& s : schluessel_) {
    Halter& h = Gehalten()[s];
    h.faden = ich;
    ++h.anzahl;
  }
}

Ordnersperre::~Ordnersperre() {
  {
    const std::lock_guard<std::mutex> sperre(g_sperre);
    for (const AnsiString& s : schluessel_)
      if (const auto it = Gehalten().find(s); it != Gehalten().end() && --it->second.anzahl == 0)
        Gehalten().erase(it);
  }
  // Wakes every waiter, since each one rechecks its own set of folders.
  g_frei.notify_all();
}
