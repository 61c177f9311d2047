#!/usr/bin/env python3
"""Fixture writer for the end-to-end scripts.

    make_register.py register FILE     lines: number TAB date TAB payee TAB group TAB amount TAB category TAB description
                                        (in payee and group, \\xNN stands for the byte NN: control bytes
                                        and bytes above 127)
    make_register.py categories FILE [LINES]
                                        lines: label [TAB name] of entries 1, 2, ...; a name not given
                                        is "NAME k", and the rest of the 71 entries get the label
                                        "CAT k"; LINES cuts the file to that many lines
    make_register.py acctlst FILE      lines: code TAB name            (22-byte records)
    make_register.py spcdesc FILE      lines: text                     (64-byte records)
    make_register.py filedate FILE     lines: key TAB start TAB end, or ZERO for a record of zero bytes
                                        (26-byte records)

Input comes from standard input, one record per line, fields separated by tabs.
"""
import math
import re
import struct
import sys


def mbf_double(value):
    """8-byte Microsoft Binary Format double: byte 7 the exponent E (0 means zero), bit 7 of
    byte 6 the sign, then 55 fraction bits in bytes 6..0 below an implied leading 1;
    value = sign * (1 + f / 2**55) * 2**(E - 129)."""
    if value == 0:
        return bytes(8)
    mantissa, exponent = math.frexp(abs(value))  # abs = mantissa * 2**exponent, 0.5 <= mantissa < 1
    biased = exponent + 128                       # 1.m * 2**(exponent - 1)  ->  E - 129 = exponent - 1
    if not 1 <= biased <= 255:
        raise ValueError(f"{value} is out of the MBF range")
    fraction = int((mantissa * 2 - 1) * (1 << 55))  # exact: a double has 52 fraction bits
    out = bytearray(8)
    out[7] = biased
    out[6] = (0x80 if value < 0 else 0) | ((fraction >> 48) & 0x7F)
    for i in range(6):
        out[i] = (fraction >> (8 * i)) & 0xFF
    return bytes(out)


# The two worked examples of the format, so that a broken encoder cannot build fixtures.
assert mbf_double(1.0) == bytes.fromhex("0000000000000081")
assert mbf_double(-2.5) == bytes.fromhex("000000000000a082")


def text(value, width):
    data = value.encode("latin-1")
    if len(data) > width:
        raise ValueError(f"{value!r} is wider than {width}")
    return data.ljust(width, b" ")


def with_bytes(value):
    """\\xNN escapes turned into the characters of those byte values (latin-1 keeps each as one byte)."""
    return re.sub(r"\\x([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), value)


def int16(value):
    return struct.pack("<h", value)


def check_record(number, date, payee, group, amount, category, description):
    record = (mbf_double(float(number)) + text(date, 8) + text(with_bytes(payee), 19) + text(with_bytes(group), 6)
              + mbf_double(float(amount)) + int16(int(category)) + int16(int(description)))
    assert len(record) == 53
    return record


def lines():
    for line in sys.stdin.read().split("\n"):
        if line != "":
            yield line.split("\t")


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    kind, path = argv[1], argv[2]
    out = bytearray()
    if kind == "register":
        for fields in lines():
            fields += [""] * (7 - len(fields))
            number, date, payee, group, amount, category, description = fields
            out += check_record(number, date, payee, group, amount or "0", category or "1",
                                description or "0")
    elif kind == "categories":
        entries = list(lines())
        file_lines = []
        for k in range(1, 72):
            fields = entries[k - 1] if k <= len(entries) else [f"CAT {k}"]
            name = fields[1] if len(fields) > 1 else f"NAME {k}"
            file_lines += [fields[0], name, ""]
        if len(argv) > 3:
            file_lines = file_lines[: int(argv[3])]
        out += b"".join(line.encode("latin-1") + b"\r\n" for line in file_lines)
    elif kind == "acctlst":
        for code, name in lines():
            out += text(code, 2) + text(name, 20)
    elif kind == "spcdesc":
        for (description,) in lines():
            out += text(description, 64)
    elif kind == "filedate":
        for fields in lines():
            if fields == ["ZERO"]:
                out += bytes(26)
            else:
                key, start, end = fields
                out += text(key, 10) + text(start, 8) + text(end, 8)
    else:
        sys.exit(__doc__)
    with open(path, "wb") as handle:
        handle.write(out)


if __name__ == "__main__":
    main(sys.argv)
