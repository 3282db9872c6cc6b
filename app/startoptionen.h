// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of velmora and the projector zoom: German help and
// version, a clear message and exit status 2 for what it does not know, and
// a zoom that is remembered and never made larger than the screen.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "oberflaeche/anwendung.h"

class QSettings;
class QWidget;

inline constexpr double kZoomKleinster = 0.5;
inline constexpr double kZoomGroesster = 4.0;

// The program's status when no window can be opened: no display, one that is
// gone, a window system Qt cannot start.
inline constexpr int kKeineAnzeige = 1;

struct Befehl {
  enum class Art { Starten, Hilfe, Version, Fehler };
  Art art = Art::Starten;
  std::optional<double> zoom;  // --zoom, when given
  QString text;                // help, version or error text, each ending in a newline
  int status = 0;              // exit status when the program ends at once
};

// The version the program reports (--version), from the build.
void ProgrammversionSetzen();

// Reads the arguments (the program's name first). The help's headers come
// from Qt's German catalogue, so a QCoreApplication must exist.
Befehl BefehlszeileLesen(const QStringList& argumente);

// The zoom to start with: the one given (then remembered for later starts)
// or the remembered one; a remembered value out of range counts as 1.
double ZoomBestimmen(const Befehl& befehl, QSettings& einstellungen);

// The largest zoom, in steps of 0.05, at which a window of groesse (device-
// independent pixels at zoom 1, without frame) and its frame fit into frei
// (device pixels), where one device-independent pixel is plattform device
// pixels at zoom 1 (the desktop's own scale). Never more than gewuenscht,
// never below the smallest zoom.
double PassenderZoom(double gewuenscht, QSizeF groesse, QSizeF frei, double plattform);

// The factor the user set for all Qt programs (QT_SCALE_FACTOR, as Qt reads
// it), or none where it is unset or empty, or one Qt cannot draw with (not a
// number, infinite, outside 0,5 to 4), of which warnung then says in one
// German line, ending in a newline, that it is left out.
std::optional<double> UmgebungsfaktorLesen(const QByteArray& wert, QString& warnung);

// A zoom in German writing: 1,5 and 2, not 1.5 and 2.0.
QString ZoomText(double zoom);

struct Programmstart {
  std::unique_ptr<VelmoraAnwendung> anwendung;  // nullptr: end with status
  int status = 0;
  double zoom = 1.0;       // the zoom the windows are shown at
  double plattform = 1.0;  // the desktop's own scale: device pixels per pixel at zoom 1
  QString hinweis;         // the zoom was reduced: to be said after the main window shows,
  QString hinweisFall;     // once for this requested zoom and screen
};

// Reads the command line and the remembered zoom, and creates the application
// object at the zoom that fits the screen (Qt's scale factor must be set
// before the application object exists). Where no window can be opened, one
// German sentence says so and the program ends with kKeineAnzeige instead of
// Qt's abort.
Programmstart AnwendungStarten(int& argc, char** argv);

// The window's place (scaled with the zoom) may push it past the screen's
// edge, on a small screen even at zoom 1: it moves just far enough to be seen
// whole. Where it fits, it stays where the program put it.
void FensterEinpassen(const Programmstart& start, QWidget* fenster);

// Shows the notice of a reduced zoom, once for each requested zoom and screen.
void ZoomHinweisZeigen(const Programmstart& start, QWidget* hauptfenster);
