#pragma once
// The directory tree of the main window, in the manner of a classic directory
// list box: the chain of directories from the root down to the current one,
// each indented below its parent, then the current directory's
// sub-directories (hidden ones left out, sorted ignoring letter case).
//
// Filled synchronously from the platform's listing, so what it shows is
// deterministic and new folders appear at the next refresh. A single click on
// an entry (or Enter on the selected one) makes it the current directory;
// every change of the current directory emits Geaendert().

#include <QStyle>
#include <QTreeWidget>

#include "platform/Platform.h"

class Verzeichnisliste : public QTreeWidget {
  Q_OBJECT
 public:
  explicit Verzeichnisliste(Platform& platform, QWidget* parent = nullptr);

  // The current directory: absolute, without a final separator (except the
  // root "/").
  const AnsiString& Verzeichnis() const { return verzeichnis_; }
  // Makes `pfad` the current directory (made absolute and normalised). A
  // missing directory is replaced by its nearest existing parent. Emits
  // Geaendert() when the directory differs from before.
  void SetzeVerzeichnis(const AnsiString& pfad);
  // Lists the current directory anew; when it has gone, its nearest existing
  // parent becomes current (with Geaendert()).
  void Aktualisieren();
  // Opens the entry: makes its directory the current one.
  void Oeffne(QTreeWidgetItem* eintrag);
  // The entry showing `pfad`, or nullptr.
  QTreeWidgetItem* Eintrag(const AnsiString& pfad) const;

 signals:
  void Geaendert();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // No expand indicators: every entry shown is open already.
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

 private:
  void Fuellen();

  Platform& platform_;
  AnsiString verzeichnis_;
  // The style's folder icon of that kind (`thema`: its name in an icon
  // theme, `datei`: the name of the style's own picture).
  QIcon Ordnersymbol(QStyle::StandardPixmap art, const char* thema, const char* datei) const;
  QIcon offen_, zu_;  // the folder icons of the style
};
