#pragma once
// Every test fails when a fill gets more or fewer values than its text has
// "#" (set up in Platzhalterwache.cpp). A test that fills wrongly on purpose,
// to show what the fill then does, holds an OhnePlatzhalterwache meanwhile.

struct OhnePlatzhalterwache {
  OhnePlatzhalterwache();
  ~OhnePlatzhalterwache();
  OhnePlatzhalterwache(const OhnePlatzhalterwache&) = delete;
  OhnePlatzhalterwache& operator=(const OhnePlatzhalterwache&) = delete;
};
