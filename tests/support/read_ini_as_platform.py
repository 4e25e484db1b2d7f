# An INI reader of its own for the tests, independent of the suite's profile functions: reads settings or work
# files as the platform does and prints what each holds as JSON, a list with one object per file named (bytes as
# Latin-1 characters, one for one; null for a file that cannot be read):
#   "heads":    every section head in file order, a repeated one each time;
#   "sections": [name, [[key, value], ...]] per section, in file order.
# A line whose first character after blanks and tabs is '[' opens a section, named by the text up to ']' (the
# rest of the line without it); a ';' line is a comment; a line with '=' is a key, trimmed, and its value, trimmed
# and without one pair of quotes around it; other lines are nothing. Where a section or a key of a section occurs
# twice (names compare without case), the first counts.
import json
import sys

BLANKS = " \t"


def read(path):
    try:
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
    except OSError:
        return None
    heads = []
    sections = []  # [name, [[key, value], ...]]
    seen = {}
    current = None  # the keys of the section that counts, or None (before any section, or a repeated one)
    for line in text.replace("\r\n", "\n").split("\n"):
        stripped = line.strip(BLANKS)
        if stripped.startswith("["):
            close = stripped.find("]")
            name = (stripped[1:close] if close >= 0 else stripped[1:]).strip(BLANKS)
            heads.append(name)
            if name.lower() in seen:
                current = None
            else:
                current = []
                seen[name.lower()] = current
                sections.append([name, current])
            continue
        if stripped.startswith(";") or "=" not in line or current is None:
            continue
        key, value = line.split("=", 1)
        key, value = key.strip(BLANKS), value.strip(BLANKS)
        if len(value) >= 2 and value[0] in "\"'" and value[-1] == value[0]:
            value = value[1:-1]
        if all(k.lower() != key.lower() for k, _ in current):
            current.append([key, value])
    return {"heads": heads, "sections": sections}


print(json.dumps([read(path) for path in sys.argv[1:]]))
