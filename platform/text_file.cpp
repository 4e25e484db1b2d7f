// Files opened by Windows path; text mode translates line ends as the host platform's runtime does.
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/paths.h"
#include "platform/settings_cache.h"
#include "platform/text_stream.h"

namespace {

// The text-mode stream reads and writes through the file opened in binary.
struct TextFile {
  // The binary stream underneath; the cookie owns it, and CloseText closes it.
  FILE* raw;
};

// Turns each CR LF into LF while filling at most size bytes, so "a\r\nb\rc" reads as "a\nb\rc". It
// returns 0 at the end of the file and -1 only on an error before any byte was produced, so bytes
// read before an error still reach the caller.
ssize_t ReadText(void* cookie, char* buffer, size_t size) {
  FILE* raw = static_cast<TextFile*>(cookie)->raw;
  size_t produced = 0;
  while (produced < size) {
    const int c = std::fgetc(raw);
    if (c == EOF) break;
    if (c == '\r') {
      const int next = std::fgetc(raw);
      if (next == '\n') {
        buffer[produced++] = '\n';
        continue;
      }
      // A lone CR is text like any other; the character after it is read again.
      if (next != EOF) std::ungetc(next, raw);
    }
    buffer[produced++] = static_cast<char>(c);
  }
  if (produced == 0 && std::ferror(raw)) return -1;
  return static_cast<ssize_t>(produced);
}

// Puts a CR before each LF but reports the bytes of the buffer, not of the file: "a\nb" writes
// four bytes and returns 3. On a failure it returns how many buffer bytes came before the failing
// one.
ssize_t WriteText(void* cookie, const char* buffer, size_t size) {
  FILE* raw = static_cast<TextFile*>(cookie)->raw;
  for (size_t i = 0; i < size; ++i) {
    if (buffer[i] == '\n' && std::fputc('\r', raw) == EOF) return i > 0 ? static_cast<ssize_t>(i) : -1;
    if (std::fputc(buffer[i], raw) == EOF) return i > 0 ? static_cast<ssize_t>(i) : -1;
  }
  return static_cast<ssize_t>(size);
}

// Positions are raw byte offsets in the file; the new position is passed back through offset, as
// fopencookie expects.
int SeekText(void* cookie, off64_t* offset, int whence) {
  FILE* raw = static_cast<TextFile*>(cookie)->raw;
  if (fseeko(raw, *offset, whence) != 0) return -1;
  *offset = ftello(raw);
  return *offset < 0 ? -1 : 0;
}

// Frees the cookie together with the binary stream and returns what fclose reported.
int CloseText(void* cookie) {
  auto* file = static_cast<TextFile*>(cookie);
  const int result = std::fclose(file->raw);
  delete file;
  return result;
}

}  // namespace

namespace qv {

FILE* OpenFile(const std::string& windowsPath, const char* mode) {
  const std::string path = MapToFileSystem(windowsPath);
  if (path.empty() || mode == nullptr) {
    errno = ENOENT;
    return nullptr;
  }
  // A file written here may be a settings file the profile functions keep parsed.
  if (std::strpbrk(mode, "wa+") != nullptr) SettingsCache::Instance().Forget(path);
  std::string streamMode;
  bool binary = false;
  // 't' and 'b' are taken out of the mode, so "rt" opens the file as "rb" under a text stream
  // given "r"; with 'b' the caller's mode goes to fopen unchanged.
  for (const char* m = mode; *m != '\0'; ++m) {
    if (*m == 'b') binary = true;
    if (*m != 't' && *m != 'b') streamMode += *m;
  }
  if (binary) return std::fopen(path.c_str(), mode);

  FILE* raw = std::fopen(path.c_str(), (streamMode + "b").c_str());
  if (raw == nullptr) return nullptr;
  return detail::TextModeStream(raw, streamMode.c_str());
}

namespace detail {

// Takes over raw: when fopencookie fails, raw is closed and the cookie freed, with fopencookie's
// errno put back after fclose.
FILE* TextModeStream(FILE* raw, const char* mode) {
  auto* file = new TextFile{raw};
  FILE* stream = fopencookie(file, mode, {ReadText, WriteText, SeekText, CloseText});
  if (stream == nullptr) {
    const int error = errno;
    std::fclose(raw);
    delete file;
    errno = error;
  }
  return stream;
}

}  // namespace detail

// Writes each CR LF of the text as a lone "\n", which text mode turns back into one CR LF;
// "x\r\ny\rz" is written as "x", "\n" and "y\rz". After a short write it still writes the rest,
// but the result stays false.
bool PutText(FILE* textStream, std::string_view text) {
  bool written = true;
  auto put = [&](std::string_view part) {
    written = std::fwrite(part.data(), 1, part.size(), textStream) == part.size() && written;
  };
  std::size_t from = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", from)) {
    put(text.substr(from, at - from));
    put("\n");
    from = at + 2;
  }
  put(text.substr(from));
  return written;
}

bool RewriteFile(const std::string& windowsPath, std::string_view bytes) {
  const std::string path = MapToFileSystem(windowsPath);
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  SettingsCache::Instance().Forget(path);
  // There is no O_TRUNC: the old content is written over and cut to length only after every byte
  // is written.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    // A write interrupted by a signal is retried; a write that takes no bytes counts as EIO.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      break;
    }
    done += static_cast<std::size_t>(count);
  }
  // The file is cut only when all bytes were written, which removes any longer old tail; the
  // descriptor is closed in every case.
  const bool written = done == bytes.size() && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0;
  const bool closed = ::close(descriptor) == 0;
  return written && closed;
}

bool FileExists(const std::string& windowsPath) {
  const std::string path = MapToFileSystem(windowsPath);
  struct stat info {};
  // Any entry that stat can reach counts, including a folder.
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool RemoveFile(const std::string& windowsPath) {
  const std::string path = MapToFileSystem(windowsPath);
  // unlink removes no folder; an empty mapped path gives false.
  return !path.empty() && ::unlink(path.c_str()) == 0;
}

}  // namespace qv
