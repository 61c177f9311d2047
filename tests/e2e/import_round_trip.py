#!/usr/bin/env python3
"""Random registers for the import round trip, and the comparison of two lbexport CSV files.

    import_round_trip.py records SEED COUNT   make_register.py register lines: COUNT random checks
                                              and deposits in three accounts (a few records that
                                              are not checks among them), then the end marker
    import_round_trip.py spcdesc SEED         make_register.py spcdesc lines: four descriptions
    import_round_trip.py compare A.csv B.csv  the rows that the reports accept (status check or
                                              deposit), in order, have the same date, amount, payee,
                                              group, category code and name and description;
                                              prints each difference, status 1 when there is one
"""
import csv
import random
import sys

# Payee and group characters: letters, digits, punctuation that CSV quotes, and a few bytes
# of the PC character set above 127 (as \\xNN for make_register.py).
PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,&'\"-/#:;"
HIGH = ["\\x81", "\\x82", "\\x8e", "\\x9a", "\\xa4", "\\xe1"]


def text(rng, most, high=True):
    n = rng.randint(0, most)
    out = []
    for _ in range(n):
        out.append(rng.choice(HIGH) if high and rng.random() < 0.05 else rng.choice(PLAIN))
    return "".join(out).rstrip() or "X"


def records(seed, count):
    rng = random.Random(seed)
    for i in range(count):
        account = rng.randint(1, 3)
        check = rng.randint(1, 99999)
        number = f"{account}{check}"
        if i > 0 and rng.random() < 0.03:
            number = rng.choice(["0.5", "30", "7"])  # not checks: the reports leave them out
        year = rng.randint(80, 99)
        date = f"{year:02d}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}"
        cents = rng.randint(0, 99999999) if rng.random() < 0.1 else rng.randint(0, 500000)
        amount = f"{cents / 100:.2f}" if rng.random() < 0.8 else f"-{cents / 100:.2f}"
        category = rng.randint(1, 75) if i > 0 else rng.randint(1, 71)
        description = rng.randint(0, 4) if rng.random() < 0.3 else 0
        group = text(rng, 6) if rng.random() < 0.5 else ""
        print("\t".join([number, date, text(rng, 19), group, amount, str(category), str(description)]))
    print("\t".join(["9999999", "99-99-99", "||||||||", "", "0", "1", "0"]))


def spcdesc(seed):
    rng = random.Random(seed + 1000)
    for _ in range(4):
        print(text(rng, 64, high=False))


FIELDS = ["date", "iso_date", "amount", "payee", "group", "category", "category_name", "description"]


def accepted(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [row for row in csv.DictReader(f) if row["status"] != "rejected"]


def compare(a, b):
    left, right = accepted(a), accepted(b)
    problems = []
    if len(left) != len(right):
        problems.append(f"{len(left)} accepted rows against {len(right)}")
    for i, (x, y) in enumerate(zip(left, right)):
        for field in FIELDS:
            if x[field] != y[field]:
                problems.append(f"row {i + 1} ({x['record']}): {field} [{x[field]}] became [{y[field]}]")
    for p in problems[:10]:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "records":
        records(int(sys.argv[2]), int(sys.argv[3]))
    elif command == "spcdesc":
        spcdesc(int(sys.argv[2]))
    elif command == "compare":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
