#pragma once
// The application title: the task-bar title and the caption of the program's
// plain message boxes (UTF-8).
inline constexpr const char* kAnwendungstitel =
    "Netzwerkkonfiguration für Quendal Lernprogramme ab CD34";
