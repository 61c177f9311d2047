#!/usr/bin/env python3
"""Checks of lbreport's outputs for the end-to-end scripts, worked out from the report's bytes.

    report_view_check.py text REPORT TEXT
        TEXT is REPORT decoded from code page 437, byte for byte
    report_view_check.py html REPORT HTML
        HTML parses as XML; its page blocks hold every line of REPORT in turn (decoded, without
        line ends), one block for each printed page; its totals table holds the three closing
        amounts as the report prints them
    report_view_check.py pdf REPORT PDF
        the PDF has one page for each printed page (pdfinfo), and its text (pdftotext) holds
        every line of REPORT that shows an amount, blanks aside (box and block characters,
        which Courier lacks, as ASCII: | - = + #)
    report_view_check.py pages REPORT
        prints the number of printed pages

A printed page holds 66 lines; a form feed ends one early. Prints what differs, exits 1.
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

H = "{http://www.w3.org/1999/xhtml}"
PAGE_LINES = 66
AMOUNT = re.compile(r"\$[\d,]*\.\d\d")


def printed_pages(data):
    """[[line, ...], ...]: lines end at LF (a CR before it dropped), pages at 66 lines or FF."""
    pages, line, open_line = [[]], b"", False

    def end():
        nonlocal line, open_line
        if len(pages[-1]) == PAGE_LINES:
            pages.append([])
        pages[-1].append(line[:-1] if line.endswith(b"\r") else line)
        line, open_line = b"", False

    for byte in data:
        c = bytes([byte])
        if c == b"\n":
            end()
        elif c == b"\f":
            if open_line:
                end()
            pages.append([])
        else:
            line += c
            open_line = True
    if open_line:
        end()
    if len(pages) > 1 and not pages[-1]:
        pages.pop()
    return pages


def pictures(text):
    """Control characters but tab as the page shows them: U+2400 on, delete U+2421."""
    return "".join(chr(0x2400 + ord(c)) if ord(c) < 32 and c != "\t" else "\u2421" if c == "\x7f" else c
                   for c in text)


def plain_boxes(line):
    """Code page 437's box and block characters as the PDF sets them in Courier, which lacks them."""
    def plain(b):
        if b in (0xB3, 0xBA):
            return ord("|")
        if b == 0xC4:
            return ord("-")
        if b == 0xCD:
            return ord("=")
        return ord("#") if b <= 0xB2 or b >= 0xDB else ord("+")
    return bytes(plain(b) if 0xB0 <= b <= 0xDF else b for b in line)


def squeeze(text):
    """Blanks aside; PostScript's Courier draws the ASCII quotes as its curly ones."""
    return " ".join(text.replace("\u2019", "'").replace("\u2018", "`").split())


def check_text(report, text):
    want = open(report, "rb").read().decode("cp437").encode("utf-8")
    got = open(text, "rb").read()
    if got != want:
        at = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
        return [f"{text}: differs from {report} decoded at byte {at} ({len(got)} bytes, not {len(want)})"]
    return []


def check_html(report, html):
    root = ET.parse(html).getroot()
    pages = printed_pages(open(report, "rb").read())
    blocks = [p for p in root.iter(H + "pre") if p.get("class") == "page"]
    errors = []
    if len(blocks) != len(pages):
        errors.append(f"{len(blocks)} page blocks, the report prints {len(pages)} pages")
    for n, (block, page) in enumerate(zip(blocks, pages), 1):
        got = "".join(block.itertext()).split("\n")
        want = [pictures(line.decode("cp437")) for line in page] + [""]
        if got != want:
            bad = next(i for i, (a, b) in enumerate(zip(got + [None] * len(want), want)) if a != b)
            errors.append(f"page {n} line {bad + 1}: {got[bad] if bad < len(got) else None!r}, not {want[bad]!r}")
    lines = [l.decode("cp437") for page in pages for l in page]
    want_totals = []
    for words in ("TOTAL OF ALL CHECKS =", "TOTAL OF ALL DEPOSITS =", "TOTAL OF ALL CHECKS LESS ALL DEPOSITS ="):
        found = [l for l in lines if words in l and not (words == "TOTAL OF ALL CHECKS =" and "LESS" in l)]
        if found:
            want_totals.append(found[-1].split(words, 1)[1].strip())
    table = [td.text for td in root.iter(H + "td") if td.text]
    if len(want_totals) == 3 and table != want_totals:
        errors.append(f"the totals table holds {table}, not {want_totals}")
    return errors


def check_pdf(report, pdf):
    pages = printed_pages(open(report, "rb").read())
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    count = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    errors = []
    if count != len(pages):
        errors.append(f"{count} PDF pages, the report prints {len(pages)}")
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True).stdout.decode("utf-8", "replace")
    shown = {squeeze(l) for l in text.split("\n")}
    for page in pages:
        for line in page:
            decoded = "".join(" " if ord(c) < 32 or c == "\x7f" else c for c in plain_boxes(line).decode("cp437"))
            if AMOUNT.search(decoded) and squeeze(decoded) not in shown:
                errors.append(f"the PDF's text lacks the line {decoded!r}")
    return errors


def main(argv):
    what, args = argv[1], argv[2:]
    if what == "pages":
        print(len(printed_pages(open(args[0], "rb").read())))
        return 0
    errors = {"text": check_text, "html": check_html, "pdf": check_pdf}[what](*args)
    for e in errors[:20]:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
