#!/usr/bin/env python3
# An independent reader of settings files for the tests (Python's configparser, strict): prints, for each file named,
# {"sections": [[name, [[key, value], ...]], ...]} in file order, or {"error": text} when configparser refuses it (a
# section or a key written twice in one section, a line that is neither a section, a key nor a comment), as one JSON
# list. Keys keep their case; values are as configparser gives them (blanks around taken away, quotes kept). Code
# page 1252 in, UTF-8 out.
import configparser
import json
import sys


def read(path):
    parser = configparser.ConfigParser(strict=True, interpolation=None, delimiters=('=',), comment_prefixes=(';',),
                                       inline_comment_prefixes=None, empty_lines_in_values=False,
                                       default_section='\x01no default')
    parser.optionxform = str
    try:
        with open(path, encoding='cp1252', errors='replace') as f:
            parser.read_file(f)
    except (configparser.Error, OSError) as e:
        return {'error': str(e)}
    return {'sections': [[name, [[k, v] for k, v in parser.items(name, raw=True)]] for name in parser.sections()]}


if __name__ == '__main__':
    sys.stdout.reconfigure(encoding='utf-8')
    print(json.dumps([read(path) for path in sys.argv[1:]], ensure_ascii=False))
