#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_midi_input. Each seed is a run of input
blocks as the synthesizer's port delivers them: one length byte, then that
many bytes."""
import os
import random
import sys

HEADER = bytes([0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10])


def pack(image):
    out = bytearray()
    for start in range(0, len(image), 7):
        group = image[start:start + 7]
        out.append(sum(1 << i for i, b in enumerate(group) if b & 0x80))
        out.extend(b & 0x7F for b in group)
    assert len(out) == 1171
    return bytes(out)


def image(seed):
    rng = random.Random(seed)
    data = bytearray(rng.randrange(256) for _ in range(1024))
    data[106] = seed % 26
    data[107:127] = b"Seed program %-7d" % seed
    return bytes(data)


def edit_buffer_dump(seed):
    dump = HEADER + b"\x03" + pack(image(seed)) + b"\xF7"
    assert len(dump) == 1182
    return dump


def program_dump(seed, bank, program):
    dump = HEADER + bytes([0x02, bank, program]) + pack(image(seed)) + b"\xF7"
    assert len(dump) == 1184
    return dump


def pieces(message, size):
    return [message[i:i + size] for i in range(0, len(message), size)]


def nrpn(number, value, channel=0):
    status = 0xB0 | channel
    return bytes([status, 99, (number >> 7) & 0x7F, status, 98, number & 0x7F,
                  status, 6, (value >> 7) & 0x7F, status, 38, value & 0x7F])


def blocks(*parts):
    out = bytearray()
    for part in parts:
        assert len(part) < 256
        out.append(len(part))
        out.extend(part)
    return bytes(out)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    dump = edit_buffer_dump(1)
    global_dump = HEADER + b"\x0F" + bytes(range(0, 101)) + b"\xF7"
    identity = bytes([0xF0, 0x7E, 0x10, 0x06, 0x02, 0x00, 0x40, 0x05, 0x00, 0x01, 0x02, 0x05, 0x07, 0xF7])
    with_real_time = bytearray(dump)
    with_real_time[40:40] = b"\xF8"
    with_real_time[600:600] = b"\xFA\xFE"
    seeds = {
        "edit_buffer_dump_in_3_byte_blocks": blocks(*pieces(dump, 3)),
        "edit_buffer_dump_in_large_blocks": blocks(*pieces(dump, 255)),
        "program_dump": blocks(*pieces(program_dump(2, 3, 10), 200)),
        "global_dump_and_identity_reply": blocks(global_dump, identity),
        "two_messages_and_a_controller_in_one_block": blocks(global_dump[:60] + b"\xF7" + identity + b"\xB0\x26\x05"),
        "real_time_inside_a_dump": blocks(*pieces(bytes(with_real_time), 128)),
        "truncated_dump_then_another": blocks(*pieces(dump[:700], 100), identity),
        "foreign_header": blocks(*pieces(b"\xF0\x00\x41" + dump[3:], 250)),
        "stray_continuation": blocks(b"\x26\x05\xF7", global_dump, b"\x01\x02\xF7"),
        "nrpn_program_parameters": blocks(nrpn(1, 40), nrpn(18, 127), nrpn(95, 16383), nrpn(300, 5, 7),
                                          b"\xB0\x26\x09", b"\xB0\x06\x01", b"\xB0\x26\x02"),
        "nrpn_globals_and_quick_slots": blocks(nrpn(1024, 3), nrpn(1026, 16), nrpn(1060, 9), nrpn(1070, 2),
                                               nrpn(1075, 4), nrpn(1076, 1)),
        "nrpn_recording": blocks(nrpn(172, 1), nrpn(20, 5), nrpn(168, 0), nrpn(172, 1), nrpn(172, 0)),
        "program_selection": blocks(b"\xB0\x20\x03", b"\xC0\x0A", b"\xB0\x20\x0C\xC0\x63", b"\xC5\x05\x00"),
        "selection_then_nrpn": blocks(b"\xB0\x20\x01", b"\xC0\x07", nrpn(30, 9)),
        "mixed_controller_block": blocks(b"\xB0\x63\x01\x90\x26\x05\xB0\x62\x0A\xC0\x05\xB0\x06\x00\xB0\x26"),
        "notes_and_system": blocks(b"\x90\x3C\x40", b"\x80\x3C\x00", b"\x91\x3C\x00", b"\xF8", b"\xF8\x00\x00",
                                   b"\xFE", b"\xFA", b"\xFC", b"\xA0\x3C\x10", b"\xD0\x10", b"\xE0\x00\x40",
                                   b"\xF2\x01\x02", b"\xF1"),
        "many_nrpn_pairs": blocks(*[nrpn(1024 + i % 26, i) for i in range(20)]),
        # A flood of edit-buffer dumps too short to be programs, each one a
        # diagnostic box, then a good dump.
        "short_dump_flood": blocks(*([(HEADER + b"\x03\xF7") * 23] * 200), *pieces(dump, 255)),
    }
    for name, content in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "fuzz_midi_input"))
