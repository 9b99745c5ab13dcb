// The small text file kept beside an offset list that says what the list was
// made from (ListInfo) and which list file it describes, so that it outlives
// the run and is never taken for the description of another list.
#pragma once

#include <cstdint>

#include "core/offset_recorder.h"
#include "core/support/xstr.h"

namespace brenmarrow {

// Which file a list is: device and inode follow the file through renames,
// the length tells a list rewritten in place by another program.
struct ListIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t bytes = -1;
  bool operator==(const ListIdentity& o) const {
    return device == o.device && inode == o.inode && bytes == o.bytes;
  }
};

// The identity of the file at path (following no link); false when there is none.
bool identityOfPath(const XStr& path, ListIdentity& id);
// The identity of an open file.
bool identityOfDescriptor(int fd, ListIdentity& id);

// The whole contents of an info file. followUp is written only into the
// info of a pass that is being put in place (see ListFiles).
struct ListInfoRecord {
  ListInfo info;
  ListIdentity list;
  XStr followUp;
};

XStr listInfoText(const ListInfoRecord& record);

// A field of an info file that holds a number outside the range it allows.
struct InfoFieldProblem {
  XStr field;  // empty when every field is in range
  XStr value;
  long long lowest = 0, highest = 0;
};

// Unknown keys are passed over; false when a key the record needs is
// missing or a field is out of range (problem, when given, then names it).
bool parseListInfo(const XStr& text, ListInfoRecord& record, InfoFieldProblem* problem = nullptr);

// Reads and parses the info file; false when it is missing, unreadable or
// out of range.
bool readListInfo(const XStr& infoPath, ListInfoRecord& record, InfoFieldProblem* problem = nullptr);
// Writes the info file as a whole (temporary file and rename); false with
// why set when that failed, the old file then being untouched.
bool writeListInfo(const XStr& infoPath, const ListInfoRecord& record, XStr& why);

// The info that describes the list at listPath now, or an unknown ListInfo
// when the info file is missing, out of range (problem then says where) or
// belongs to another list.
ListInfo listInfoFor(const XStr& infoPath, const XStr& listPath, InfoFieldProblem* problem = nullptr);

}  // namespace brenmarrow
