// Reading and writing the info file beside an offset list: one "key=value"
// line per field, in decimal.
#include "core/list_info_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/support/atomic_file.h"

namespace brenmarrow {

namespace {

// Device and inode name the file itself, and the size is its length at the moment of the stat, so
// a list that grew or shrank no longer matches an identity taken earlier.
void fillIdentity(const struct stat& st, ListIdentity& id) {
  id.device = static_cast<uint64_t>(st.st_dev);
  id.inode = static_cast<uint64_t>(st.st_ino);
  id.bytes = static_cast<int64_t>(st.st_size);
}

// An info file is a few lines; anything longer is not one of ours.
constexpr size_t maxInfoBytes = 4096;

// O_NOFOLLOW makes a link at path fail the open. Reading stops once 4096 bytes have arrived, and
// any file of 4096 bytes or more gives false.
bool readSmallFile(const XStr& path, std::string& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  char buffer[maxInfoBytes];
  ssize_t n;
  out.clear();
  while (out.size() < maxInfoBytes && (n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, n);
  ::close(fd);
  return out.size() < maxInfoBytes;
}

// The whole text must be a base-10 number that fits a long long: "12x" or a value past that range
// gives false, and so does a missing key or an empty value, before any parsing.
bool asNumber(const std::map<std::string, std::string>& fields, const char* key, long long& value) {
  auto it = fields.find(key);
  if (it == fields.end() || it->second.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(it->second.c_str(), &end, 10);
  return *end == 0 && errno != ERANGE;
}

// What each field may hold: a slot (0 when none), a width of 1 to 8 bytes (0
// when unknown), the file's length (-1 when unknown), the list's identity.
struct FieldRange {
  const char* key;
  long long lowest, highest;
};
// inRange checks these in this order, so the first out-of-range key here is the one reported;
// listDevice and listInode have no range.
const FieldRange fieldRanges[] = {
    {"slot", 0, 9},
    {"width", 0, 8},
    {"motorola", 0, 1},
    {"fileLength", -1, INT64_MAX},
    {"listBytes", -1, INT64_MAX},
};

// parseListInfo calls this only after every key here has parsed, so fields.at finds each one.
// Example: width=12 fails against 0..8 and fills problem with width, "12", 0 and 8.
bool inRange(const std::map<std::string, std::string>& fields, InfoFieldProblem* problem) {
  for (const FieldRange& r : fieldRanges) {
    long long v = 0;
    asNumber(fields, r.key, v);
    if (v >= r.lowest && v <= r.highest) continue;
    if (problem) *problem = {XStr(r.key), XStr(fields.at(r.key).c_str()), r.lowest, r.highest};
    return false;
  }
  return true;
}

// The value a search looked for, as hex digits, two a byte.
std::string hexText(const std::vector<uint8_t>& bytes) {
  // The high nibble comes first, in lowercase: the bytes 0x0a and 0xff give "0aff".
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

// Both cases are accepted, so a value written in capitals still reads; -1 marks any other
// character.
int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value field holds width bytes as hex digits; lists written before it
// was kept have none, and a put then checks only the file's length.
bool readValueField(const std::map<std::string, std::string>& fields, int width, std::vector<uint8_t>& value) {
  value.clear();
  auto it = fields.find("value");
  if (it == fields.end()) return true;
  const std::string& text = it->second;
  // The value must have exactly two digits per byte of width: a width of 4 needs 8 digits, and a
  // value field beside a width of 0 is refused.
  if (width <= 0 || text.size() != 2 * static_cast<size_t>(width)) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = hexDigitValue(text[i]), low = hexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) return false;
    value.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  return true;
}

}  // namespace

// This uses lstat, so a link at path gives the link's own identity, not its target's.
bool identityOfPath(const XStr& path, ListIdentity& id) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return false;
  fillIdentity(st, id);
  return true;
}

bool identityOfDescriptor(int fd, ListIdentity& id) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  fillIdentity(st, id);
  return true;
}

// Fields go out in a fixed order. value and followUp are left out when empty, which is how the
// readers tell that they are absent.
XStr listInfoText(const ListInfoRecord& r) {
  std::ostringstream s;
  s << "slot=" << r.info.slot << "\nkind=" << valueClassName(r.info.kind) << "\nwidth=" << r.info.width << "\nmotorola=" << (r.info.motorola ? 1 : 0)
    << "\nfileLength=" << r.info.fileLength << "\nlistDevice=" << r.list.device << "\nlistInode=" << r.list.inode
    << "\nlistBytes=" << r.list.bytes << "\n";
  if (!r.info.value.empty()) s << "value=" << hexText(r.info.value) << "\n";
  if (!r.followUp.empty()) s << "followUp=" << r.followUp.c_str() << "\n";
  return XStr(s.str().c_str());
}

bool parseListInfo(const XStr& text, ListInfoRecord& r, InfoFieldProblem* problem) {
  std::map<std::string, std::string> fields;
  std::istringstream in(text.c_str());
  std::string line;
  // Each line splits at its first '=', so a value may itself hold '='. Lines without one are
  // passed over, and a key seen twice keeps its last value.
  while (std::getline(in, line)) {
    size_t eq = line.find('=');
    if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
  }
  long long slot, width, motorola, fileLength, device, inode, bytes;
  // All seven numeric fields must parse before ranges are checked, so problem is filled only for a
  // field that parsed but lies out of range, never for a missing or malformed one.
  if (!asNumber(fields, "slot", slot) || !asNumber(fields, "width", width) ||
      !asNumber(fields, "motorola", motorola) || !asNumber(fields, "fileLength", fileLength) ||
      !asNumber(fields, "listDevice", device) || !asNumber(fields, "listInode", inode) ||
      !asNumber(fields, "listBytes", bytes) || !inRange(fields, problem))
    return false;
  // These casts stay in range because inRange has held slot to 0..9 and width to 0..8.
  r.info.slot = static_cast<int>(slot);
  r.info.width = static_cast<int>(width);
  // Lists made before kinds were recorded hold integers.
  auto kind = fields.find("kind");
  r.info.kind = ValueClass::integer;
  // A kind name that valueClassNamed does not know fails the whole record.
  if (kind != fields.end() && !valueClassNamed(kind->second.c_str(), r.info.kind)) return false;
  if (!readValueField(fields, r.info.width, r.info.value)) return false;
  r.info.motorola = motorola != 0;
  r.info.fileLength = fileLength;
  r.list.device = static_cast<uint64_t>(device);
  r.list.inode = static_cast<uint64_t>(inode);
  r.list.bytes = bytes;
  auto follow = fields.find("followUp");
  r.followUp = follow == fields.end() ? XStr() : XStr(follow->second.c_str());
  return true;
}

bool readListInfo(const XStr& infoPath, ListInfoRecord& record, InfoFieldProblem* problem) {
  std::string text;
  return readSmallFile(infoPath, text) && parseListInfo(XStr(text.c_str()), record, problem);
}

// Written as safely as the list it describes (see ListFiles::putInPlace).
bool writeListInfo(const XStr& infoPath, const ListInfoRecord& record, XStr& why) {
  AtomicFile file(infoPath);
  XStr text = listInfoText(record);
  // commit runs only after the whole text was written; either failure leaves why holding the
  // file's error.
  if (file.write(text.c_str(), text.size()) && file.commit(AtomicFile::Safety::KillSafe)) return true;
  why = file.error();
  return false;
}

ListInfo listInfoFor(const XStr& infoPath, const XStr& listPath, InfoFieldProblem* problem) {
  ListInfoRecord record;
  ListIdentity now;
  // The list must still be the file the info was written for, with the same device, inode and
  // length; a list with another inode or another length gives an unknown ListInfo.
  if (readListInfo(infoPath, record, problem) && identityOfPath(listPath, now) && now == record.list)
    return record.info;
  return ListInfo();
}

}  // namespace brenmarrow
