#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_sysex_router: one file per kind of message
the router meets, each led by the byte that chooses the receive state."""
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


def image(seed):
    rng = random.Random(seed)
    data = bytearray(rng.randrange(256) for _ in range(1024))
    data[106] = seed % 26
    data[107:127] = b"Seed program %-7d" % seed
    return bytes(data)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    # Mode byte: bit 0 bank receive; (byte >> 1) mod 13, less 1, the receive
    # kind; bit 5 settings window open; bit 6 received-data mode already on.
    seeds = {
        "edit_buffer_dump": bytes([0x00]) + HEADER + b"\x03" + pack(image(1)) + b"\xF7",
        "program_dump": bytes([0x00]) + HEADER + b"\x02\x07\x0C" + pack(image(2)) + b"\xF7",
        "bank_receive_all_users": bytes([0x01 | (12 << 1)]) + HEADER + b"\x02\x01\x62" + pack(image(3)) + b"\xF7",
        "global_dump": bytes([0x20]) + HEADER + b"\x0F" + bytes(range(0, 101)) + b"\xF7",
        "identity_reply": bytes([0x40]) + bytes([0xF0, 0x7E, 0x10, 0x06, 0x02, 0x00, 0x40, 0x05, 0x00, 0x01,
                                                 0x02, 0x05, 0x07, 0xF7]),
        "short_dump": bytes([0x00]) + HEADER + bytes([0x03, 0x00, 0x11, 0x22, 0xF7]),
        "foreign_header": bytes([0x00]) + bytes([0xF0, 0x00, 0x41]) + HEADER[3:] + b"\x03" + pack(image(4))
        + b"\xF7",
    }
    for name, content in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "fuzz_sysex_router"))
