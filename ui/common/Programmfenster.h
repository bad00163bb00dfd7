#pragma once
// The program's windows as the windows that open them reach them. Asking
// for one always succeeds (it is created the first time) and it then exists
// for the whole run, so no caller checks. The program passes the set it
// creates at start-up (Fenstersatz); a window test passes one of its own.

class TPasswordDlg;
class TLiesmich;
class TFSchueler;
class TFNeueSchueler;
class TKlassenmanager;
class TJahreswechsel;
class TLernprogramme;

class Programmfenster {
 public:
  virtual TPasswordDlg& Passwort() = 0;
  virtual TLiesmich& Hilfe() = 0;
  virtual TFSchueler& Schueler() = 0;
  virtual TFNeueSchueler& NeueSchueler() = 0;
  virtual TKlassenmanager& Klassenmanager() = 0;
  virtual TJahreswechsel& Jahreswechsel() = 0;
  virtual TLernprogramme& Lernprogramme() = 0;

 protected:
  ~Programmfenster() = default;
};
