#!/usr/bin/env python3
"""The perforated sheet's peer: the circles of a benchmark sheet as an ezdxf drawing. Arguments: the DXF path,
the columns and rows of holes and the number of runs. Prints one line "ms=T file_ms=F", the medians over the runs
of the processor time to build the drawing with its circles in memory (T, like for like with ours, which hands
the elements to the host) and to build it and write the file (F); the import is not counted."""
import statistics
import sys
import time

import ezdxf

PITCH, FIRST, RADIUS = 10.0, 25.0, 2.5


def once(path: str, columns: int, rows: int) -> tuple[float, float]:
    start = time.process_time()
    doc = ezdxf.new()
    msp = doc.modelspace()
    for j in range(rows):
        y = FIRST + j * PITCH
        for i in range(columns):
            msp.add_circle((FIRST + i * PITCH, y), RADIUS)
    built = time.process_time()
    doc.saveas(path)
    saved = time.process_time()
    return (built - start) * 1000.0, (saved - start) * 1000.0


def main() -> int:
    path = sys.argv[1] if len(sys.argv) > 1 else "perforated_peer.dxf"
    columns = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    rows = int(sys.argv[3]) if len(sys.argv) > 3 else 250
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    times = [once(path, columns, rows) for _ in range(runs)]
    in_memory = statistics.median(t[0] for t in times)
    with_file = statistics.median(t[1] for t in times)
    print(f"ms={in_memory:.1f} file_ms={with_file:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
