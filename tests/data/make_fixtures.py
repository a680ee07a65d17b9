#!/usr/bin/env python3
"""Writes the small binary fixtures of the file-format tests. Run it again
only to change them; the tests read the files as they are committed, so a
changed writer cannot silently change what is expected."""
import os
import random
import sys

HEADER = bytes([0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10])


def pack(image):
    out = bytearray()
    for start in range(0, 1022, 7):
        group = image[start:start + 7]
        out.append(sum(1 << i for i, b in enumerate(group) if b & 0x80))
        out.extend(b & 0x7F for b in group)
    tail = image[1022:1024]
    out.append(sum(1 << i for i, b in enumerate(tail) if b & 0x80))
    out.extend(b & 0x7F for b in tail)
    assert len(out) == 1171
    return bytes(out)


def image(seed, name):
    rng = random.Random(seed)
    data = bytearray(rng.randrange(256) for _ in range(1024))
    data[106] = seed % 26
    data[107:127] = name.encode("latin-1").ljust(20)[:20]
    return bytes(data)


def main(folder):
    files = {
        # One edit-buffer message, as the editor writes a single program.
        "edit_buffer_program.qvm5_prg": HEADER + b"\x03" + pack(image(11, "Fixture Edit")) + b"\xF7",
        # Stray bytes, an inner F0, an F0 without its F7.
        "mixed_messages.syx": bytes([0xF7, 0xF0, 0x10, 0x11, 0xF7, 0x20, 0xF0, 0xF0, 0x30, 0xF7, 0xF0, 0x40]),
        # Two filter templates; the second is named after the end marker.
        "two_filter_templates.qvm5_filter": b"Vov2FltTempl>" + image(21, "Bright Filter")
        + image(22, "<Vov2FltTempl") + b"<Vov2FltTempl",
        # Three snapshots.
        "three_snapshots.qvm5_lib": b"Zizud12 Libr>" + image(31, "Snap One") + image(32, "Snap Two")
        + image(33, "Snap Three") + b"<Zizud12 Libr",
        # A library file: two programs, then category records behind the end marker.
        "library_with_categories.qvm5_lib": b"Zizud12 Libr>" + image(41, "Library A") + image(42, "Library B")
        + b"<Zizud12 Libr" + b"".join(n.encode("latin-1").ljust(20) for n in ("- Not Assigned -", "Keys", "Organs")),
    }
    for name, content in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
