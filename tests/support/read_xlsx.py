#!/usr/bin/env python3
# An independent reader of .xlsx files for the tests (Python's zip and XML libraries only): prints one line per
# sheet, "sheet<TAB><name><TAB>visible|hidden", then one line per cell, "<sheet>!<ref><TAB><text><TAB><format>",
# and one line per defined name, "name<TAB><name><TAB><formula>". UTF-8 out.
import sys
import zipfile
import xml.etree.ElementTree as ET

M = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
R = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}'
BUILT_IN = {0: '', 1: '0', 2: '0.00', 49: '@'}


def main(path):
    book = zipfile.ZipFile(path)
    shared = []
    if 'xl/sharedStrings.xml' in book.namelist():
        for si in ET.fromstring(book.read('xl/sharedStrings.xml')).iter(M + 'si'):
            shared.append(''.join(t.text or '' for t in si.iter(M + 't')))
    styles = ET.fromstring(book.read('xl/styles.xml'))
    codes = dict(BUILT_IN)
    for fmt in styles.iter(M + 'numFmt'):
        codes[int(fmt.get('numFmtId'))] = fmt.get('formatCode')
    xfs = [int(xf.get('numFmtId', '0')) for xf in styles.find(M + 'cellXfs')]
    rels = {r.get('Id'): r.get('Target') for r in ET.fromstring(book.read('xl/_rels/workbook.xml.rels'))}
    workbook = ET.fromstring(book.read('xl/workbook.xml'))
    out = []
    for sheet in workbook.find(M + 'sheets'):
        name = sheet.get('name')
        out.append('sheet\t%s\t%s' % (name, 'hidden' if sheet.get('state') == 'hidden' else 'visible'))
        target = rels[sheet.get(R + 'id')]
        data = ET.fromstring(book.read('xl/' + target if not target.startswith('/') else target[1:]))
        for c in data.iter(M + 'c'):
            kind = c.get('t')
            value = c.find(M + 'v')
            if kind == 's' and value is not None:
                text = shared[int(value.text)]
            elif kind == 'inlineStr':
                text = ''.join(t.text or '' for t in c.iter(M + 't'))
            else:
                text = value.text if value is not None else ''
            style = int(c.get('s', '0'))
            out.append('%s!%s\t%s\t%s' % (name, c.get('r'), text, codes.get(xfs[style], '?')))
    names = workbook.find(M + 'definedNames')
    for defined in (names if names is not None else []):
        out.append('name\t%s\t%s' % (defined.get('name'), defined.text))
    sys.stdout.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main(sys.argv[1])
