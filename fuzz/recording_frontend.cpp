/*
 * Makes sure the language table holds every text up to highestLanguageText, and aborts the fuzz
 * process when it cannot.
 */
#include "recording_frontend.h"

#include <cstdio>
#include <cstdlib>

#include "core/support/out_str.h"

namespace brenmarrow::fuzz {

void ensureLanguageTable() {
  if (lang.count() > highestLanguageText + 1) return;
  // The second count check catches a file that loads but holds too few texts.
  if (lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng") != 1 || lang.count() <= highestLanguageText + 1) {
    std::fprintf(stderr, "brenmarrow fuzz: cannot load %s\n", BRENMARROW_SOURCE_DIR "/lang/english.lng");
    std::abort();
  }
}

}  // namespace brenmarrow::fuzz
