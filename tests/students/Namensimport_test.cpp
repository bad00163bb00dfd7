/*
 * Tests the name import from office exports, which runs in a fixed order: bytes go through
 * ImportZerlegen (or ImportDateiLesen, which reads them through the platform first) into an
 * Importtabelle, which records the detected encoding and separator or an Importfehler.
 * ImportVorschlag then proposes an Importwahl of columns. The caller may adjust that choice before
 * ImportNamen and ImportKlassen read names and classes out of the table. Further cases cover
 * splitting of quoted CSV fields, refusal messages, ragged rows, memory use and files that must
 * never be read.
 */
#include "students/Namensimport.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

using Namen = std::vector<std::string>;

// Decodes UTF-8 to code points and encodes them as UTF-16 with false for little-endian, the
// opposite of the big-endian case below, then puts the mark in front; callers strip it with
// substr(kMarkeUtf16LE.size()) to get an unmarked file.
std::string Utf16LE(std::string_view utf8) {
  return std::string(kMarkeUtf16LE) + Utf16Kodieren(Utf8Dekodieren(utf8), false);
}

// Every field of a table, row by row, as far as each row goes.
std::vector<Csvzeile> Felder(const Importtabelle& t) {
  // Each row gets only its own Feldzahl fields, so ragged rows stay ragged instead of being padded
  // to Breite.
  std::vector<Csvzeile> zeilen(t.Zeilenzahl());
  for (std::size_t z = 0; z < t.Zeilenzahl(); ++z)
    for (std::size_t s = 0; s < t.Feldzahl(z); ++s) zeilen[z].emplace_back(t.Feld(z, s));
  return zeilen;
}

// Each case lists the text and the rows of fields expected from splitting it.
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
  // For example, "\"a\"b;c" gives "ab" and "c": text after a closing quote is appended to the
  // field.
  for (const Fall& f : faelle) EXPECT_EQ(CsvZerlegen(f.text, ';'), f.zeilen) << f.warum;
  // With ',' as separator, the tab and the semicolon stay inside the second field.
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
  // Names are UTF-8 whatever the input encoding: the Windows-1252 byte FC comes out as C3 BC.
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
      {"UTF-16 LE without a mark, as some programs save 'Unicode text'",
       Utf16LE("Vorname;Nachname\r\nZo\xC3\xAB;\xC3\x96zt\xC3\xBCrk\r\nDo\xC4\x9F"
               "an;Y\xC4\xB1ld\xC4\xB1z\r\n")
           .substr(kMarkeUtf16LE.size()),
       Importkodierung::Utf16LE,
       ';',
       {"Zo\xC3\xAB \xC3\x96zt\xC3\xBCrk",
        "Do\xC4\x9F"
        "an Y\xC4\xB1ld\xC4\xB1z"}},
      {"UTF-16 BE without a mark",
       Utf16Kodieren(Utf8Dekodieren("Name,Klasse\nJ\xC3\xB6rg,5a\n"), true),
       Importkodierung::Utf16BE,
       ',',
       {"J\xC3\xB6rg"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    const Importtabelle t = ImportZerlegen(f.bytes);
    ASSERT_EQ(t.fehler, Importfehler::keiner);
    EXPECT_EQ(t.kodierung, f.kodierung);
    EXPECT_EQ(t.trenner, f.trenner);
    // First and last name are joined as first then last, whatever their column order; a row with
    // an empty name field, as ";5a" below, yields no name.
    EXPECT_EQ(ImportNamen(t, ImportVorschlag(t)), f.namen);
  }
}

TEST(NamensimportTest, ColumnsAndOneClassAreChosen) {
  const Importtabelle t = ImportZerlegen(
      "Klasse;Familienname;Rufname;Geburtstag\r\n5a;Bauer;Anna;1.2.2015\r\n5B;Berg;Tom;3.4.2015\r\n"
      "5b ;Weiss;Eva;\r\n");
  // Expected proposal: Familienname is taken as last name, Rufname as first name, and name stays
  // -1 because no single name column is chosen.
  Importwahl wahl = ImportVorschlag(t);
  EXPECT_TRUE(wahl.kopfzeile);
  EXPECT_EQ(wahl.name, -1);
  EXPECT_EQ(wahl.nachname, 1);
  EXPECT_EQ(wahl.vorname, 2);
  EXPECT_EQ(wahl.klasse, 0);
  // Classes are listed in first-seen order and case is kept, so "5B" and "5b" both appear, and the
  // trailing blank of "5b " is dropped.
  EXPECT_EQ(ImportKlassen(t, wahl, wahl.klasse), (Namen{"5a", "5B", "5b"}));
  wahl.klassenwert = "5b";
  // Selecting "5b" takes Berg from "5B" and Weiss from "5b ", so the match ignores case and
  // trailing blanks.
  EXPECT_EQ(ImportNamen(t, wahl), (Namen{"Tom Berg", "Eva Weiss"}));
  // One column as the name, without heading: the heading row is a name too.
  wahl = Importwahl{};
  // A fresh Importwahl has no heading, so row 0, "Rufname", is read as a name.
  wahl.name = 2;
  EXPECT_EQ(ImportNamen(t, wahl), (Namen{"Rufname", "Anna", "Tom", "Eva"}));
}

// Each bad file must give its Importfehler, an empty table and the message in Ansi form.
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
      {"NUL bytes as in UTF-16 without a mark, but no text as UTF-16",
       std::string("A\0\x01\0B\0\x02\0C\0;\0", 12), Importfehler::kodierung,
       "Die Kodierung der Datei wurde nicht erkannt. Bitte speichern Sie die Liste im "
       "Schulverwaltungsprogramm als CSV-Datei in UTF-8 oder Windows-1252."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    dir.Schreibe("export.csv", f.bytes);
    // The read must succeed despite the upper-case name, or every case would report nichtLesbar
    // instead of its own error.
    const Importtabelle t = ImportDateiLesen(platform, dir.ansi() + "EXPORT.CSV");
    EXPECT_EQ(t.fehler, f.fehler);
    EXPECT_EQ(t.Zeilenzahl(), 0u);
    EXPECT_EQ(ImportMeldung(t.fehler), Utf8ZuAnsi(f.meldung));
  }
  // A file that does not exist is reported as unreadable.
  EXPECT_EQ(ImportDateiLesen(platform, dir.ansi() + "fehlt.csv").fehler, Importfehler::nichtLesbar);
  EXPECT_EQ(ImportMeldung(Importfehler::nichtLesbar),
            Utf8ZuAnsi("Die Datei konnte nicht gelesen werden."));
}

// The widest row decides Breite, here 4 from the Carl row, while shorter rows keep their own
// length.
TEST(NamensimportTest, RowsKeepTheirOwnWidthAndAMissingFieldReadsEmpty) {
  const Importtabelle t =
      ImportZerlegen("Name;Klasse;Notiz\r\nAnna\r\nBen;5a\r\nCarl;5a;x;\"y\"\r\n");
  ASSERT_EQ(t.fehler, Importfehler::keiner);
  EXPECT_EQ(Felder(t),
            (std::vector<Csvzeile>{
                {"Name", "Klasse", "Notiz"}, {"Anna"}, {"Ben", "5a"}, {"Carl", "5a", "x", "y"}}));
  EXPECT_EQ(t.Breite(), 4u);
  EXPECT_EQ(t.Feld(1, 1), "");
  // Fields past a row's end, or rows past the table's end, read as empty strings.
  EXPECT_EQ(t.Feld(1, 99), "");
  EXPECT_EQ(t.Feld(99, 0), "");
  Importwahl wahl = ImportVorschlag(t);
  // The heading "Name" makes column 0 the name column.
  EXPECT_EQ(ImportNamen(t, wahl), (Namen{"Anna", "Ben", "Carl"}));
  EXPECT_EQ(ImportKlassen(t, wahl, wahl.klasse), (Namen{"5a"}));
  wahl.klassenwert = "5a";
  // Anna has no class field; it reads empty, so she drops out once "5a" is chosen.
  EXPECT_EQ(ImportNamen(t, wahl), (Namen{"Ben", "Carl"}));
}

// Before, every row was padded to the widest: the 12 KB file took 1.1 GB,
// the 200 KB one aborted with bad_alloc.
TEST(NamensimportTest, AnyShapeOfFileTakesAFewBytesPerByte) {
  struct Fall {
    const char* warum;
    std::string bytes;
    std::size_t zeilen, breite, letzte;  // rows, the widest, the last one's fields
  };
  // The first case traced: the 6000 separators make one row of 6001 fields, the first break ends
  // it, and the other 5999 breaks add empty rows, giving 6000 rows whose last has one field.
  const Fall faelle[] = {
      {"a wide first row, then many empty rows", std::string(6000, ';') + std::string(6000, '\n'),
       6000, 6001, 1},
      {"the same at 200 KB", std::string(100000, ';') + std::string(100000, '\n'), 100000, 100001,
       1},
      {"many rows of two empty fields",
       [] {
         std::string s;
         for (int i = 0; i < 200000; ++i) s += ";\n";
         return s;
       }(),
       200000, 2, 2},
      {"a wide row after narrow ones", std::string("a;b\n") + std::string(100000, ';'), 2, 100001,
       100001},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    const Importtabelle t = ImportZerlegen(f.bytes);
    ASSERT_EQ(t.fehler, Importfehler::keiner);
    EXPECT_EQ(t.Zeilenzahl(), f.zeilen);
    EXPECT_EQ(t.Breite(), f.breite);
    EXPECT_EQ(t.Feldzahl(t.Zeilenzahl() - 1), f.letzte);
    // At most eight bytes of table memory for each input byte.
    EXPECT_LE(t.Speicherbedarf(), 8 * f.bytes.size());
  }
}

// Reads through a platform that tells what each read returned.
class LeseZaehler : public TestPlatform {
 public:
  // Delegates the read, then adds up the bytes returned and records the limit the caller asked
  // for.
  Ergebnis DateiLesen(const AnsiString& pfad, std::string& inhalt, const Leseart& art,
                      Dateimerkmale* merkmale = nullptr) override {
    const Ergebnis e = TestPlatform::DateiLesen(pfad, inhalt, art, merkmale);
    gelesen += inhalt.size();
    grenze = art.hoechstens;
    return e;
  }
  // Sums the bytes of every read, so zero proves no file content was fetched.
  std::size_t gelesen = 0;
  // Holds only the limit of the most recent read.
  std::size_t grenze = 0;
};

TEST(NamensimportTest, AHugeFileOrASpecialFileIsRefusedWithoutReadingIt) {
  TempDir dir;
  LeseZaehler platform;
  // 2 GB that take no disk: reading them would take seconds and 2 GB of memory.
  dir.Schreibe("gross.csv", "");
  // 2 << 30 is 2147483648 bytes, well above kImportHoechstens.
  std::filesystem::resize_file(dir.path() / "gross.csv", std::uintmax_t{2} << 30);
  const Importtabelle gross = ImportDateiLesen(platform, dir.ansi() + "gross.csv");
  EXPECT_EQ(gross.fehler, Importfehler::zuGross);
  EXPECT_EQ(platform.gelesen, 0u);
  // The refusal still went through a read, bounded by kImportHoechstens, which returned no bytes.
  EXPECT_EQ(platform.grenze, kImportHoechstens);
  EXPECT_EQ(ImportMeldung(gross.fehler),
            Utf8ZuAnsi("Die Datei ist zu groß für eine Namensliste (mehr als 16 MB)."));
#ifndef _WIN32
  // A FIFO would block a plain open; a link to /dev/zero would never end.
  ASSERT_EQ(mkfifo((dir / "fifo.csv").c_str(), 0666), 0);
  // A link to /dev/zero would yield bytes without end if read.
  ASSERT_EQ(symlink("/dev/zero", (dir / "null.csv").c_str()), 0);
  for (const char* name : {"fifo.csv", "null.csv"}) {
    SCOPED_TRACE(name);
    const Importtabelle t = ImportDateiLesen(platform, dir.ansi() + name);
    EXPECT_EQ(t.fehler, Importfehler::nichtLesbar);
    EXPECT_EQ(ImportMeldung(t.fehler), Utf8ZuAnsi("Die Datei konnte nicht gelesen werden."));
  }
  // Neither the FIFO nor the device produced any bytes.
  EXPECT_EQ(platform.gelesen, 0u);
  // A link the admin chose to a real export is read.
  dir.Schreibe("export.csv", "Name;Klasse\r\nAnna;5a\r\n");
  // A link to a regular file is followed and read like the file itself.
  ASSERT_EQ(symlink((dir / "export.csv").c_str(), (dir / "link.csv").c_str()), 0);
  const Importtabelle t = ImportDateiLesen(platform, dir.ansi() + "link.csv");
  ASSERT_EQ(t.fehler, Importfehler::keiner);
  EXPECT_EQ(ImportNamen(t, ImportVorschlag(t)), (Namen{"Anna"}));
#endif
}

// Only a count of exactly 1 takes the singular wording.
TEST(NamensimportTest, TheCountSpeaksOfOneNameInTheSingular) {
  EXPECT_EQ(ImportAnzahlText(0), Utf8ZuAnsi("0 Namen werden übernommen."));
  EXPECT_EQ(ImportAnzahlText(1), Utf8ZuAnsi("1 Name wird übernommen."));
  EXPECT_EQ(ImportAnzahlText(2), Utf8ZuAnsi("2 Namen werden übernommen."));
}

}  // namespace
