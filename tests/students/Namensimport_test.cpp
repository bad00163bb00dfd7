#include "students/Namensimport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Codec.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

using Namen = std::vector<std::string>;

std::string Utf16LE(std::string_view utf8) {
  return std::string(kMarkeUtf16LE) + Utf16Kodieren(Utf8Dekodieren(utf8), false);
}

TEST(CsvZerlegenTest, SplitsQuotedFieldsAsRfc4180AndSloppyFilesLeniently) {
  struct Fall {
    const char* warum;
    std::string text;
    std::vector<Csvzeile> zeilen;
  };
  const Fall faelle[] = {
      {"plain, CR LF", "a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"LF, lone CR, no final break", "a;b\nc;d\re;f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
      {"quoted separator, break and quote",
       "\"a;1\";\"b\r\nzwei\";\"sagt \"\"hi\"\"\"\r\n",
       {{"a;1", "b\r\nzwei", "sagt \"hi\""}}},
      {"empty fields and an empty quoted one", ";\"\";\r\n", {{"", "", ""}}},
      {"quote inside an unquoted field", "O\"Neil;x", {{"O\"Neil", "x"}}},
      {"text after a closing quote", "\"a\"b;c", {{"ab", "c"}}},
      {"quote left open runs to the end", "\"a;b\r\nc", {{"a;b\r\nc"}}},
      {"empty line between", "a;b\r\n\r\nc;d", {{"a", "b"}, {""}, {"c", "d"}}},
      {"nothing", "", {}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(CsvZerlegen(f.text, ';'), f.zeilen) << f.warum;
  EXPECT_EQ(CsvZerlegen("a,\"b,c\"\td;e", ','), (std::vector<Csvzeile>{{"a", "b,c\td;e"}}))
      << "only the chosen separator splits";
}

// Exports as the school office's programs write them, and what comes of them.
TEST(NamensimportTest, SampleExportsGiveTheirNames) {
  struct Fall {
    const char* warum;
    std::string bytes;
    Importkodierung kodierung;
    char trenner;
    Namen namen;  // by the proposed columns, every class
  };
  const Fall faelle[] = {
      {"UTF-8 with mark, semicolons, first and last name",
       "\xEF\xBB\xBFNachname;Vorname;Klasse\r\nM\xC3\xBCller;J\xC3\xB6rg;5a\r\nBauer;Anna;5b\r\n",
       Importkodierung::Utf8MitMarke,
       ';',
       {"J\xC3\xB6rg M\xC3\xBCller", "Anna Bauer"}},
      {"UTF-8 without mark, commas, quoted name with comma",
       "Name,Klasse\n\"Wei\xC3\x9F, Eva\",6a\nTom Berg,6a\n",
       Importkodierung::Utf8,
       ',',
       {"Wei\xC3\x9F, Eva", "Tom Berg"}},
      {"Windows-1252, tabs, no heading",
       "M\xFCller\tJ\xF6rg\t5a\r\nSch\xE4"
       "fer\tLea\t5a\r\n",
       Importkodierung::Ansi,
       '\t',
       {"M\xC3\xBCller",
        "Sch\xC3\xA4"
        "fer"}},
      {"UTF-16 with mark, semicolons",
       Utf16LE("Vorname;Nachname\r\nZo\xC3\xAB;\xC3\x96zt\xC3\xBCrk\r\n"),
       Importkodierung::Utf16LE,
       ';',
       {"Zo\xC3\xAB \xC3\x96zt\xC3\xBCrk"}},
      {"commas inside a semicolon file",
       "Name;Ort\r\nAnna;Berlin, Mitte\r\nBen;Bonn, Nord\r\n",
       Importkodierung::Utf8,
       ';',
       {"Anna", "Ben"}},
      {"a quoted line break in a name becomes a blank",
       "Name;Klasse\r\n\"Anna\r\nMaria\";5a\r\n;5a\r\n",
       Importkodierung::Utf8,
       ';',
       {"Anna  Maria"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    const Importtabelle t = ImportZerlegen(f.bytes);
    ASSERT_EQ(t.fehler, Importfehler::keiner);
    EXPECT_EQ(t.kodierung, f.kodierung);
    EXPECT_EQ(t.trenner, f.trenner);
    EXPECT_EQ(ImportNamen(t, ImportVorschlag(t)), f.namen);
  }
}

TEST(NamensimportTest, ColumnsAndOneClassAreChosen) {
  const Importtabelle t = ImportZerlegen(
      "Klasse;Familienname;Rufname;Geburtstag\r\n5a;Bauer;Anna;1.2.2015\r\n5B;Berg;Tom;3.4.2015\r\n"
      "5b ;Weiss;Eva;\r\n");
  Importwahl wahl = ImportVorschlag(t);
  EXPECT_TRUE(wahl.kopfzeile);
  EXPECT_EQ(wahl.name, -1);
  EXPECT_EQ(wahl.nachname, 1);
  EXPECT_EQ(wahl.vorname, 2);
  EXPECT_EQ(wahl.klasse, 0);
  EXPECT_EQ(ImportKlassen(t, wahl, wahl.klasse), (Namen{"5a", "5B", "5b"}));
  wahl.klassenwert = "5b";
  EXPECT_EQ(ImportNamen(t, wahl), (Namen{"Tom Berg", "Eva Weiss"}));
  // One column as the name, without heading: the heading row is a name too.
  wahl = Importwahl{};
  wahl.name = 2;
  EXPECT_EQ(ImportNamen(t, wahl), (Namen{"Rufname", "Anna", "Tom", "Eva"}));
}

TEST(NamensimportTest, BadFilesAreRefusedWithAMessage) {
  TempDir dir;
  TestPlatform platform;
  struct Fall {
    const char* warum;
    std::string bytes;
    Importfehler fehler;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"empty", "", Importfehler::leer, "Die Datei ist leer."},
      {"blanks only", " \r\n\t\r\n", Importfehler::leer, "Die Datei ist leer."},
      {"binary", std::string("PK\x03\x04\x14\x00\x00\x00", 8) + "xl/workbook.xml",
       Importfehler::binaer,
       "Die Datei enthält keinen Text. Bitte wählen Sie eine CSV- oder Textdatei aus dem "
       "Schulverwaltungsprogramm."},
      {"one column", "Anna\r\nBen\r\nCarl\r\n", Importfehler::eineSpalte,
       "In der Datei wurden keine Spalten gefunden (getrennt durch Semikolon, Komma oder "
       "Tabulator). Eine einfache Namensliste können Sie direkt in das Eingabefeld einfügen."},
      {"too large", std::string(kImportHoechstens + 1, 'a'), Importfehler::zuGross,
       "Die Datei ist zu groß für eine Namensliste (mehr als 16 MB)."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    dir.Schreibe("export.csv", f.bytes);
    const Importtabelle t = ImportDateiLesen(platform, dir.ansi() + "EXPORT.CSV");
    EXPECT_EQ(t.fehler, f.fehler);
    EXPECT_TRUE(t.zeilen.empty());
    EXPECT_EQ(ImportMeldung(t.fehler), Utf8ZuAnsi(f.meldung));
  }
  EXPECT_EQ(ImportDateiLesen(platform, dir.ansi() + "fehlt.csv").fehler, Importfehler::nichtLesbar);
  EXPECT_EQ(ImportMeldung(Importfehler::nichtLesbar),
            Utf8ZuAnsi("Die Datei konnte nicht gelesen werden."));
}

}  // namespace
