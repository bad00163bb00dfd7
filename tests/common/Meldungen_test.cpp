/*
 * Checks the message table read through Meldung: which numbered entries of M hold text, which
 * carry a single "#" placeholder, how they break lines and keep blanks, and that each one survives
 * the trip to Windows-1252 through MeldungAnsi and back. The named texts of T are checked the same
 * way. Further tests check how MeldungAnsi fills "#" from its values in order, and that it reports
 * to the placeholder watch any fill whose value count does not match. Tests that fill with the
 * wrong count on purpose hold an OhnePlatzhalterwache for their scope. The last group checks how
 * Ergebnis turns system error numbers into a Fehlerart and its German reason.
 */
#include "common/Meldungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Platzhalterwache.h"
#include "platform/Codec.h"
#include "platform/Platform.h"
#include "support/Platzhalterwache.h"

namespace {

// Read while static objects are built, before main: the table must already
// hold its texts then.
const std::string_view kVorMainGelesen = Meldung(M::EingabenSpeichern);

class MeldungenTest : public ::testing::Test {
 protected:
  // Collects the entry numbers from 1 to kMeldungenAnzahl whose text passes the check; a
  // captureless lambda converts to the function pointer taken here.
  static std::set<int> Nummern(bool (*passt)(std::string_view)) {
    std::set<int> nummern;
    for (int i = 1; i <= kMeldungenAnzahl; ++i)
      if (passt(Meldung(i))) nummern.insert(i);
    return nummern;
  }
};

// Entries 47–49, 55, 61, 66, 70, 75, 81, 87, 93 and 99 lie between the ranges and must be empty,
// as must every entry after 102; reading 0, 121 or -1 gives an empty text rather than failing.
TEST_F(MeldungenTest, FilledAndEmptyEntriesAreExactlyTheNumberedRanges) {
  std::set<int> gefuellt;
  for (auto [von, bis] : {std::pair{1, 46},
                          {50, 54},
                          {56, 60},
                          {62, 65},
                          {67, 69},
                          {71, 74},
                          {76, 80},
                          {82, 86},
                          {88, 92},
                          {94, 98},
                          {100, 102}})
    for (int i = von; i <= bis; ++i) gefuellt.insert(i);
  EXPECT_EQ(Nummern([](std::string_view t) { return !t.empty(); }), gefuellt);
  EXPECT_EQ(Meldung(0), "");
  EXPECT_EQ(Meldung(121), "");
  EXPECT_EQ(Meldung(-1), "");
}

// A first full read is kept and compared with a second, both by number and by M, so reading must
// not change the table and the two overloads must agree; the value read before main shows the
// table is already filled during static initialisation.
TEST_F(MeldungenTest, EveryReadGivesTheSameContentByNameOrNumber) {
  EXPECT_EQ(kVorMainGelesen, "Sollen die Eingaben gespeichert werden?");
  std::vector<std::string> vorher;
  for (int i = 1; i <= kMeldungenAnzahl; ++i) vorher.emplace_back(Meldung(i));
  for (int i = 1; i <= kMeldungenAnzahl; ++i) {
    EXPECT_EQ(Meldung(i), vorher[i - 1]) << i;
    EXPECT_EQ(Meldung(static_cast<M>(i)), vorher[i - 1]) << i;
  }
}

// Each listed entry holds exactly one "#" and every other entry none; a second "#", or a lost one,
// would change what MeldungAnsi fills.
TEST_F(MeldungenTest, ExactlyTheListedEntriesHoldOnePlaceholder) {
  const std::set<int> mitPlatzhalter = {7,  8,  9,  14, 15, 17, 18, 19, 22,
                                        26, 27, 30, 33, 34, 35, 36, 42, 44};
  for (int i = 1; i <= kMeldungenAnzahl; ++i)
    EXPECT_EQ(std::ranges::count(Meldung(i), '#'), mitPlatzhalter.count(i) ? 1 : 0)
        << "entry " << i;
}

// Only entries 1, 10, 32 and 43 break lines, and they use "\r" alone; the doubled "\r" in 1, 10
// and 32 leaves an empty line between paragraphs.
TEST_F(MeldungenTest, LineBreaksAreSingleCarriageReturns) {
  EXPECT_EQ(Nummern([](std::string_view t) { return t.find('\r') != std::string::npos; }),
            (std::set<int>{1, 10, 32, 43}));
  EXPECT_TRUE(
      Nummern([](std::string_view t) { return t.find('\n') != std::string::npos; }).empty());
  EXPECT_EQ(Meldung(43), "Es wurde noch\r kein Klassenordner\r angelegt.");
  EXPECT_NE(Meldung(1).find("(netzwerk.ini)! \r\rWählen"), std::string::npos);
  EXPECT_NE(Meldung(32).find("befinden.\r\rMöchten"), std::string::npos);
}

// Trailing blanks and the doubled blanks inside entries 9, 10 and 97 are compared in full, so
// trimming or collapsing them would fail here.
TEST_F(MeldungenTest, EasilyLostBlanksAreKept) {
  EXPECT_EQ(Nummern([](std::string_view t) { return !t.empty() && t.back() == ' '; }),
            (std::set<int>{9, 18, 20, 28, 30, 51, 97}));
  EXPECT_EQ(Meldung(9),
            "Kein Schreibzugriff möglich!  (Fehler-Nr. #)  Ggf. als Administrator starten! Bitte "
            "überprüfen Sie die Schreibberechtigung folgendem Verzeichnis: ");
  EXPECT_EQ(Meldung(10),
            "Schreibzugriff wurde erfolgreich getestet!   Alles OK!\r\r(Beachten Sie bitte, dass "
            "Sie den Schreibzugriff im Netz von einem Client-Rechner prüfen müssen!)");
  EXPECT_TRUE(Meldung(97).starts_with("Sie  können auch"));
  EXPECT_TRUE(Meldung(18).ends_with("(d. h. Unterordner): "));
}

// Converting to Windows-1252 and back must return the UTF-8 entry unchanged; a character with no
// code in that page would come back different.
TEST_F(MeldungenTest, EveryEntryLiesWithinWindows1252) {
  const OhnePlatzhalterwache absichtlich;  // every entry, its "#" unfilled
  for (int i = 1; i <= kMeldungenAnzahl; ++i)
    EXPECT_EQ(AnsiZuUtf8(MeldungAnsi(static_cast<M>(i))), Meldung(i)) << "entry " << i;
  EXPECT_EQ(MeldungAnsi(M::EingabenSpeichern), "Sollen die Eingaben gespeichert werden?");
  EXPECT_EQ(MeldungAnsi(M::KeinSchuelerAusgewaehlt), Utf8ZuAnsi("< kein Schüler ausgewählt >"));
}

// One fill case: a label for the failure output, the text MeldungAnsi returned while the array was
// being built, and the expected text.
struct Ersetzung {
  const char* name;
  AnsiString ergebnis;
  AnsiString erwartet;
};

// Dezimal(-5) goes in as "-5" and the blanks around it are kept. An empty value leaves the two
// blanks that flanked "#". A "#" inside the inserted value is not filled again, and bytes above
// 127 in a value pass through unchanged. An entry without "#" ignores its values, and the empty
// entry 47 yields an empty text.
TEST_F(MeldungenTest, SubstitutionReplacesOnlyTheFirstPlaceholder) {
  const OhnePlatzhalterwache absichtlich;  // some cases fill entries without "#"
  const Ersetzung faelle[] = {
      {"single digit", MeldungAnsi(M::AnzahlSchuelerdateien, {Dezimal(3)}),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis befinden sich 3 Schülerdateien.")},
      {"zero at the start", MeldungAnsi(M::SchuelerdateienAngelegt, {Dezimal(0)}),
       Utf8ZuAnsi("0 neue Schülerdatei(en) wurden angelegt!")},
      {"negative keeps its sign and the blanks", MeldungAnsi(M::KeinSchreibzugriff, {Dezimal(-5)}),
       Utf8ZuAnsi("Kein Schreibzugriff möglich!  (Fehler-Nr. -5)  Ggf. als Administrator starten! "
                  "Bitte überprüfen Sie die Schreibberechtigung folgendem Verzeichnis: ")},
      {"largest number", MeldungAnsi(M::SchuelerdateienAngelegt, {Dezimal(2147483647)}),
       Utf8ZuAnsi("2147483647 neue Schülerdatei(en) wurden angelegt!")},
      {"folder in brackets", MeldungAnsi(M::EinKlassenordner, {"Klasse 5a"}),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befindet sich ein "
                  "Klassenverzeichnis (d. h. ein Unterordner): [Klasse 5a]")},
      {"empty text leaves two blanks", MeldungAnsi(M::VerzeichnisAnlegenFrage, {""}),
       "Das Verzeichnis  besteht nicht. Soll es nun angelegt werden?"},
      {"inserted # stays", MeldungAnsi(M::KlassenordnerNichtGeloescht, {"a#b"}),
       Utf8ZuAnsi("Das Verzeichnis \"a#b\" konnte nicht gelöscht werden!")},
      {"inserted 1252 bytes unchanged", MeldungAnsi(M::VerzeichnisLeer, {"\xC4rger\x80"}),
       "Das angegebene Verzeichnis \"\xC4rger\x80\" ist leer!"},
      {"no placeholder, text", MeldungAnsi(M::KeineSchuelerdateien, {"x#"}),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis befinden sich keine Schülerdateien.")},
      {"no placeholder, number", MeldungAnsi(M::KeineSchuelerdateien, {Dezimal(7)}),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis befinden sich keine Schülerdateien.")},
      {"empty entry", MeldungAnsi(static_cast<M>(47), {"x"}), ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(f.ergebnis, f.erwartet) << f.name;
}

// ---- The named texts beyond the numbered entries ----------------------------

std::vector<T> AlleTexte() {
  // Lists every T from 0 up to but not including T::Anzahl, so the enumerators must run without
  // gaps.
  std::vector<T> alle;
  for (int i = 0; i < static_cast<int>(T::Anzahl); ++i) alle.push_back(static_cast<T>(i));
  return alle;
}

// Operations hand every text to Windows-1252 and the boxes break lines at
// "\r" alone: a text outside that code page, an empty one or one with a line
// feed would show wrong words or lines.
TEST(Texte, EveryNamedTextIsFilledAndLiesWithinWindows1252) {
  const OhnePlatzhalterwache absichtlich;  // every text, its "#" unfilled
  // Each text must be non-empty, contain no "\n" and come back unchanged from Windows-1252;
  // SCOPED_TRACE names the failing value by its number.
  for (const T t : AlleTexte()) {
    SCOPED_TRACE(static_cast<int>(t));
    const std::string_view text = Meldung(t);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
    EXPECT_EQ(AnsiZuUtf8(MeldungAnsi(t)), text);
  }
  // T::Anzahl only counts the texts and reads as empty.
  EXPECT_EQ(Meldung(T::Anzahl), "");
  EXPECT_EQ(MeldungAnsi(T::ImportUebernehmen), Utf8ZuAnsi("Übernehmen"));
}

// MeldungAnsi fills each "#" left to right with one value. SucheTreffer, "# / #", with "a#" and
// "b" gives "a# / b", because the "#" brought in by a value is skipped. With only "a", the second
// "#" stays. VorschauNeu has no "#", so "x" is dropped.
TEST(Texte, ValuesFillThePlaceholdersInOrder) {
  const OhnePlatzhalterwache absichtlich;  // two cases fill too few or too many
  const Ersetzung faelle[] = {
      {"two values in order", MeldungAnsi(T::Verschoben, {"3", "5a"}),
       Utf8ZuAnsi("3 Schülerdatei(en) nach \"5a\" verschoben.")},
      {"a # inside a value is not filled", MeldungAnsi(T::SucheTreffer, {"a#", "b"}), "a# / b"},
      {"a placeholder without a value stays", MeldungAnsi(T::SucheTreffer, {"a"}), "a / #"},
      {"surplus values are dropped", MeldungAnsi(T::VorschauNeu, {"x"}), "neu"},
      {"three values, 1252 bytes unchanged",
       MeldungAnsi(T::NetzwerkIniNichtLesbar, {"\xC4.ini", "Grund", "-5"}),
       "Die Datei \xC4.ini kann nicht gelesen werden: Grund (Fehler-Nr. -5)"},
  };
  for (const auto& f : faelle) EXPECT_EQ(f.ergebnis, f.erwartet) << f.name;
}

// The watch every test runs under: it hears of a fill whose values do not
// match the text's "#", and only of such a fill.
std::vector<std::pair<std::string, std::size_t>> g_gehoert;

TEST(Texte, AFillWithTooFewOrTooManyValuesIsReported) {
  const OhnePlatzhalterwache eigene;
  PlatzhalterwacheSetzen(
      [](std::string_view text, std::size_t werte) { g_gehoert.emplace_back(text, werte); });
  // Cleared after the watch is set, so only the calls below count.
  g_gehoert.clear();
  // Two values for two "#", and none for an entry without "#", both match, so nothing is heard.
  MeldungAnsi(T::Verschoben, {"3", "5a"});
  MeldungAnsi(M::KeineSchuelerdateien);
  EXPECT_TRUE(g_gehoert.empty());
  // Three mismatches follow: one value for two "#", one value for none, and no value for one "#";
  // each is heard once, with value counts 1, 1 and 0.
  MeldungAnsi(T::Verschoben, {"3"});
  MeldungAnsi(M::KeineSchuelerdateien, {"x"});
  MeldungAnsi(M::VerzeichnisLeer);
  const std::vector<std::pair<std::string, std::size_t>> erwartet = {
      {std::string(Meldung(T::Verschoben)), 1},
      {std::string(Meldung(M::KeineSchuelerdateien)), 1},
      {std::string(Meldung(M::VerzeichnisLeer)), 0}};
  EXPECT_EQ(g_gehoert, erwartet);
}

}  // namespace

// ---- Reasons of failures ------------------------------------------------------

TEST(Fehlergruende, EveryKindHasAGermanReasonOfItsOwn) {
  // Each Fehlerart up to KeineAntwort needs a non-empty reason, and the set insert fails on a
  // repeat, so no two kinds may share one; Ergebnis::Aus must keep the kind and give the reason in
  // ANSI.
  std::set<std::string_view> gesehen;
  for (int i = 0; i <= static_cast<int>(Fehlerart::KeineAntwort); ++i) {
    const auto art = static_cast<Fehlerart>(i);
    SCOPED_TRACE(i);
    const std::string_view text = Fehlergrund(art);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(gesehen.insert(text).second) << text;
    // The failure of that kind, made by the platform, gives it.
    EXPECT_EQ(Ergebnis::Aus(art).Art(), art);
    EXPECT_EQ(Ergebnis::Aus(art).Grund(), Utf8ZuAnsi(text));
  }
  // A default Ergebnis has no reason.
  EXPECT_EQ(Ergebnis{}.Grund(), "");
}

// Each system error number, Windows codes or errno values depending on the platform, must map to
// its kind and show the German reason, while Systemtext still holds the system's own text.
TEST(Fehlergruende, EachNumberOfTheSystemIsReadAsItsKind) {
  struct Fall {
    int nummer;
    Fehlerart art;
  } faelle[] = {
#ifdef _WIN32
      {2, Fehlerart::NichtGefunden},      // ERROR_FILE_NOT_FOUND
      {3, Fehlerart::NichtGefunden},      // ERROR_PATH_NOT_FOUND
      {5, Fehlerart::ZugriffVerweigert},  // ERROR_ACCESS_DENIED
      {80, Fehlerart::Vorhanden},         // ERROR_FILE_EXISTS
      {183, Fehlerart::Vorhanden},        // ERROR_ALREADY_EXISTS
      {267, Fehlerart::KeinVerzeichnis},  // ERROR_DIRECTORY
      {145, Fehlerart::NichtLeer},        // ERROR_DIR_NOT_EMPTY
      {17, Fehlerart::Laufwerkswechsel},  // ERROR_NOT_SAME_DEVICE
      {112, Fehlerart::Voll},             // ERROR_DISK_FULL
      {39, Fehlerart::Voll},              // ERROR_HANDLE_DISK_FULL
      {19, Fehlerart::NurLesbar},         // ERROR_WRITE_PROTECT
      {206, Fehlerart::NameZuLang},       // ERROR_FILENAME_EXCED_RANGE
      {29, Fehlerart::EinAusgabe},        // ERROR_WRITE_FAULT
      {30, Fehlerart::EinAusgabe},        // ERROR_READ_FAULT
      {1117, Fehlerart::EinAusgabe},      // ERROR_IO_DEVICE
      {121, Fehlerart::KeineAntwort},     // ERROR_SEM_TIMEOUT
#else
      {ENOENT, Fehlerart::NichtGefunden},
      {EACCES, Fehlerart::ZugriffVerweigert},
      {EPERM, Fehlerart::ZugriffVerweigert},
      {EEXIST, Fehlerart::Vorhanden},
      {ENOTDIR, Fehlerart::KeinVerzeichnis},
      {ENOTEMPTY, Fehlerart::NichtLeer},
      {ELOOP, Fehlerart::Vertauscht},
      {EIO, Fehlerart::EinAusgabe},
      {EXDEV, Fehlerart::Laufwerkswechsel},
      {EISDIR, Fehlerart::KeineDatei},
      {EFBIG, Fehlerart::ZuGross},
      {ENOSPC, Fehlerart::Voll},
      {EDQUOT, Fehlerart::Voll},
      {EROFS, Fehlerart::NurLesbar},
      {ENAMETOOLONG, Fehlerart::NameZuLang},
      {ETIMEDOUT, Fehlerart::KeineAntwort},
#endif
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    const Ergebnis e{f.nummer};
    EXPECT_EQ(e.Art(), f.art);
    EXPECT_EQ(e.Grund(), Utf8ZuAnsi(Fehlergrund(f.art)));
    // The system's own text is still there, and is not what is shown.
    EXPECT_FALSE(e.Systemtext().empty());
    EXPECT_NE(e.Grund(), e.Systemtext());
  }
  // A failure of no known kind keeps the system's description.
#ifdef _WIN32
  const Ergebnis fremd{32};  // ERROR_SHARING_VIOLATION
#else
  // EAGAIN has no kind here, so Art is empty and Grund falls back to the system text.
  const Ergebnis fremd{EAGAIN};
#endif
  EXPECT_EQ(fremd.Art(), std::nullopt);
  EXPECT_FALSE(fremd.Grund().empty());
  EXPECT_EQ(fremd.Grund(), fremd.Systemtext());
}

// Only the second text contains "ö" and needs Utf8ZuAnsi; the other two are ASCII and compare as
// written.
TEST(Fehlergruende, TheReasonsMessagesShowAreGerman) {
  EXPECT_EQ(Ergebnis::Aus(Fehlerart::NichtGefunden).Grund(),
            "Die Datei oder der Ordner wurde nicht gefunden.");
  EXPECT_EQ(Ergebnis::Aus(Fehlerart::ZugriffVerweigert).Grund(),
            Utf8ZuAnsi("Zugriff verweigert: Es fehlen die nötigen Rechte, oder die Datei ist "
                       "schreibgeschützt."));
  EXPECT_EQ(Ergebnis::Aus(Fehlerart::KeinVerzeichnis).Grund(),
            "Ein Teil des Pfades ist kein Ordner.");
}
