#include "common/Meldungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Codec.h"

namespace {

// Read while static objects are built, before main: the table must already
// hold its texts then.
const std::string_view kVorMainGelesen = Meldung(M::EingabenSpeichern);

class MeldungenTest : public ::testing::Test {
 protected:
  static std::set<int> Nummern(bool (*passt)(std::string_view)) {
    std::set<int> nummern;
    for (int i = 1; i <= kMeldungenAnzahl; ++i)
      if (passt(Meldung(i))) nummern.insert(i);
    return nummern;
  }
};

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

TEST_F(MeldungenTest, EveryReadGivesTheSameContentByNameOrNumber) {
  EXPECT_EQ(kVorMainGelesen, "Sollen die Eingaben gespeichert werden?");
  std::vector<std::string> vorher;
  for (int i = 1; i <= kMeldungenAnzahl; ++i) vorher.emplace_back(Meldung(i));
  for (int i = 1; i <= kMeldungenAnzahl; ++i) {
    EXPECT_EQ(Meldung(i), vorher[i - 1]) << i;
    EXPECT_EQ(Meldung(static_cast<M>(i)), vorher[i - 1]) << i;
  }
}

TEST_F(MeldungenTest, ExactlyTheListedEntriesHoldOnePlaceholder) {
  const std::set<int> mitPlatzhalter = {7,  8,  9,  14, 15, 17, 18, 19, 22,
                                        26, 27, 30, 33, 34, 35, 36, 42, 44};
  for (int i = 1; i <= kMeldungenAnzahl; ++i)
    EXPECT_EQ(std::ranges::count(Meldung(i), '#'), mitPlatzhalter.count(i) ? 1 : 0)
        << "entry " << i;
}

TEST_F(MeldungenTest, LineBreaksAreSingleCarriageReturns) {
  EXPECT_EQ(Nummern([](std::string_view t) { return t.find('\r') != std::string::npos; }),
            (std::set<int>{1, 10, 32, 43}));
  EXPECT_TRUE(
      Nummern([](std::string_view t) { return t.find('\n') != std::string::npos; }).empty());
  EXPECT_EQ(Meldung(43), "Es wurde noch\r kein Klassenordner\r angelegt.");
  EXPECT_NE(Meldung(1).find("(netzwerk.ini)! \r\rWählen"), std::string::npos);
  EXPECT_NE(Meldung(32).find("befinden.\r\rMöchten"), std::string::npos);
}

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

TEST_F(MeldungenTest, EveryEntryLiesWithinWindows1252) {
  for (int i = 1; i <= kMeldungenAnzahl; ++i)
    EXPECT_EQ(AnsiZuUtf8(MeldungAnsi(static_cast<M>(i))), Meldung(i)) << "entry " << i;
  EXPECT_EQ(MeldungAnsi(M::EingabenSpeichern), "Sollen die Eingaben gespeichert werden?");
  EXPECT_EQ(MeldungAnsi(M::KeinSchuelerAusgewaehlt), Utf8ZuAnsi("< kein Schüler ausgewählt >"));
}

struct Ersetzung {
  const char* name;
  AnsiString ergebnis;
  AnsiString erwartet;
};

TEST_F(MeldungenTest, SubstitutionReplacesOnlyTheFirstPlaceholder) {
  const Ersetzung faelle[] = {
      {"single digit", MeldungMitZahl(M::AnzahlSchuelerdateien, 3),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis befinden sich 3 Schülerdateien.")},
      {"zero at the start", MeldungMitZahl(M::SchuelerdateienAngelegt, 0),
       Utf8ZuAnsi("0 neue Schülerdatei(en) wurden angelegt!")},
      {"negative keeps its sign and the blanks", MeldungMitZahl(M::KeinSchreibzugriff, -5),
       Utf8ZuAnsi("Kein Schreibzugriff möglich!  (Fehler-Nr. -5)  Ggf. als Administrator starten! "
                  "Bitte überprüfen Sie die Schreibberechtigung folgendem Verzeichnis: ")},
      {"largest number", MeldungMitZahl(M::SchuelerdateienAngelegt, 2147483647),
       Utf8ZuAnsi("2147483647 neue Schülerdatei(en) wurden angelegt!")},
      {"folder in brackets", MeldungMitText(M::EinKlassenordner, "Klasse 5a"),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befindet sich ein "
                  "Klassenverzeichnis (d. h. ein Unterordner): [Klasse 5a]")},
      {"empty text leaves two blanks", MeldungMitText(M::VerzeichnisAnlegenFrage, ""),
       "Das Verzeichnis  besteht nicht. Soll es nun angelegt werden?"},
      {"inserted # stays", MeldungMitText(M::KlassenordnerNichtGeloescht, "a#b"),
       Utf8ZuAnsi("Das Verzeichnis \"a#b\" konnte nicht gelöscht werden!")},
      {"inserted 1252 bytes unchanged", MeldungMitText(M::VerzeichnisLeer, "\xC4rger\x80"),
       "Das angegebene Verzeichnis \"\xC4rger\x80\" ist leer!"},
      {"no placeholder, text", MeldungMitText(M::KeineSchuelerdateien, "x#"),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis befinden sich keine Schülerdateien.")},
      {"no placeholder, number", MeldungMitZahl(M::KeineSchuelerdateien, 7),
       Utf8ZuAnsi("Im Lernzielkontrollverzeichnis befinden sich keine Schülerdateien.")},
      {"empty entry", MeldungMitText(static_cast<M>(47), "x"), ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(f.ergebnis, f.erwartet) << f.name;
}

}  // namespace
