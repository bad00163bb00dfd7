#pragma once
// Directories for the benchmarks: created once under one temporary root,
// reused by every benchmark that needs the same content, removed at exit.

#include <functional>
#include <string>
#include <vector>

// The root directory of this run (created on first use).
const std::string& BenchWurzel();
// Removes the root with everything in it.
void BenchAufraeumen();

// A directory `name` below the root filled by `fuellen` on first use.
const std::string& BenchVerzeichnis(const std::string& name,
                                    const std::function<void(const std::string&)>& fuellen);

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

// The names (".lzk" in any case cut off) of the non-directories ending in
// ".lzk", sorted with strcasecmp: the least a student list must do.
std::vector<std::string> BareLzkNamenSortiert(const std::string& pfad);
// The sub-directories not starting with ".", sorted with strcasecmp.
std::vector<std::string> BareVerzeichnisseSortiert(const std::string& pfad);
// Copies a file the bare way: read whole, write a new file beside the
// target, flush it to disk, rename it over the target (what any crash-safe
// save has to do at least, with no decoding at all).
void BareSicherKopieren(const std::string& von, const std::string& nach);
// cp: read whole, write the target (truncating), no flush, no rename.
void BareKopieren(const std::string& von, const std::string& nach);
