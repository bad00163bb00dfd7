#pragma once
// Directories for the benchmarks: created once under one temporary root,
// reused by every benchmark that needs the same content, removed at exit.

#include <string>
#include <vector>

// The root directory of this run (created on first use).
const std::string& BenchWurzel();
// Removes the root with everything in it.
void BenchAufraeumen();

// A directory `name` below the root filled by `fuellen` on first use.
const std::string& BenchVerzeichnis(const std::string& name, void (*fuellen)(const std::string&));

// Writes a file with the given bytes (fails the program on error).
void BenchDatei(const std::string& pfad, const std::string& bytes);

// The bare system-call baseline: the entries of a directory with readdir,
// "." and ".." skipped; calls nothing per entry but counting.
long BareEintraege(const std::string& pfad);
// The same loop counting the names ending in ".lzk" in any case that are not
// directories (d_type), as a scan minimally has to do.
long BareLzkZaehlen(const std::string& pfad);
// open, read whole, close.
std::string BareLesen(const std::string& pfad);
