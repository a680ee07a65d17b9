#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_file_formats: the project's own files, each
led by the byte that chooses the reader (0 bank copies, 1 all-banks file,
2 raw SysEx, 3 single program, 4 snapshots, 5/6/7 sequencer, arpeggiator and
filter templates, 8 unpacking)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "tests", "data")
HEADER = bytes([0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10])


def fixture(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def pack(image):
    out = bytearray()
    for start in range(0, 1022, 7):
        group = image[start:start + 7]
        out.append(sum(1 << i for i, b in enumerate(group) if b & 0x80))
        out.extend(b & 0x7F for b in group)
    tail = image[1022:1024]
    out.append(sum(1 << i for i, b in enumerate(tail) if b & 0x80))
    out.extend(b & 0x7F for b in tail)
    return bytes(out)


def five_banks(image):
    # One image named by place, as the default banks are: the copies stay
    # small in the repository.
    body = bytearray()
    for k in range(495):
        named = bytearray(image)
        named[107:127] = (b"Basic %d-%02d" % (k // 99 + 1, k % 99 + 1)).ljust(20)
        body += named
    return b"Zizud12 Data>" + bytes(body) + b"<Zizud12 Data"


def main(folder):
    os.makedirs(folder, exist_ok=True)
    snapshots = fixture("three_snapshots.qvm5_lib")
    image = snapshots[13:13 + 1024]
    copy = five_banks(image)
    write = HEADER + b"\x02\x03\x11" + pack(image) + b"\xF7"
    edit = fixture("edit_buffer_program.qvm5_prg")
    seeds = {
        "bank_copy": b"\x00" + copy,
        "bank_copy_cut": b"\x00" + copy[:300000],
        "all_banks": b"\x01" + copy,
        "all_banks_four": b"\x01" + copy[:13 + 4 * 101376] + b"<Zizud12 Data",
        "raw_mixed": b"\x02" + fixture("mixed_messages.syx"),
        "raw_programs": b"\x02" + write + b"junk" + b"\xF0" + write[7:] + edit,
        "single_edit_buffer": b"\x03" + edit,
        "single_stray_byte": b"\x03" + b"x" + b"\xF0" + write[7:],
        "single_bare_image": b"\x03" + image,
        # Junk of a program file's length: every parameter out of range.
        "single_all_ff": b"\x03" + b"\xFF" * 1024,
        "snapshots": b"\x04" + snapshots,
        "library": b"\x04" + fixture("library_with_categories.qvm5_lib"),
        "sequencer_templates": b"\x05" + b"Vov2SeqTempl>" + image + b"<Vov2SeqTempl",
        "arp_templates": b"\x06" + b"Vov2ArpTempl><Vov2ArpTempl",
        "filter_templates": b"\x07" + fixture("two_filter_templates.qvm5_filter"),
        "unpack_write": b"\x08" + write,
        "unpack_cut_edit": b"\x08" + edit[6:],
    }
    for name, content in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "corpus", "fuzz_file_formats"))
