#!/usr/bin/env python3
"""The perforated sheet's peer: the same circles of the largest benchmark sheet written to a DXF file with
ezdxf. Prints one line "ms=T", the processor time to build the drawing and save it (the import not counted),
as the benchmark measures its own."""
import sys
import time

import ezdxf


def main() -> int:
    path = sys.argv[1] if len(sys.argv) > 1 else "perforated_peer.dxf"
    columns, rows, pitch, first, radius = 400, 250, 10.0, 25.0, 2.5
    start = time.process_time()
    doc = ezdxf.new()
    msp = doc.modelspace()
    for j in range(rows):
        y = first + j * pitch
        for i in range(columns):
            msp.add_circle((first + i * pitch, y), radius)
    doc.saveas(path)
    print(f"ms={(time.process_time() - start) * 1000.0:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
