#!/usr/bin/env python3
"""Totals in cents, one "KEY CENTS" line each, from the reports, a journal's balances or the
fixture records, so that an end-to-end script can compare them.

    report_totals.py report FILE      the closing totals of a report file (.NBR, .AMD, .CAT):
                                      checks, deposits, net; and for a .CAT each category's
                                      subtotal as "category NAME CENTS"
    report_totals.py balances FILE    hledger's "bal -N -E --flat -O csv" output: checks (Expenses),
                                      deposits (minus Income), net, and "category NAME CENTS" as
                                      Expenses:NAME plus Income:NAME
    report_totals.py records FILE     make_register.py register lines before the end marker: the
                                      totals of the records that are checks, and "category CODE
                                      CENTS" per category code

Amounts are read from their printed form: "$", "%", "*", "," and the parentheses of a deposit
are dropped, and a minus sign is kept.
"""
import re
import sys
from decimal import Decimal


def cents(text):
    negative = "(" in text or "-" in text
    digits = re.sub(r"[^0-9.]", "", text)
    value = int((Decimal(digits) * 100).to_integral_value())
    return -value if negative and "(" not in text else value


def report(path):
    data = open(path, "rb").read().decode("latin-1")
    lines = data.replace("\r\n", "\n").split("\n")
    out = []
    for line in lines:
        m = re.search(r"SUBTOTAL FOR (.*):(.*)$", line)
        if m:
            value = cents(m.group(2))
            if "(" in m.group(2):
                value = -value
            out.append(f"category {m.group(1)} {value}")
    for key, label in (("checks", "TOTAL OF ALL CHECKS ="), ("deposits", "TOTAL OF ALL DEPOSITS ="),
                       ("net", "TOTAL OF ALL CHECKS LESS ALL DEPOSITS =")):
        for line in lines:
            if label in line:
                out.append(f"{key} {cents(line.split(label, 1)[1])}")
                break
    return out


def balances(path):
    import csv
    rows = list(csv.reader(open(path, encoding="utf-8")))[1:]
    checks = deposits = 0
    by_name = {}
    for account, amount in rows:
        if account == "Total:" or account == "total":
            continue
        value = cents(amount)
        top, _, name = account.partition(":")
        if top == "Expenses":
            checks += value
        elif top == "Income":
            deposits -= value
        else:
            continue
        by_name[name] = by_name.get(name, 0) + value
    out = [f"category {name} {value}" for name, value in sorted(by_name.items())]
    return out + [f"checks {checks}", f"deposits {deposits}", f"net {checks - deposits}"]


def is_check(number):
    text = format(abs(Decimal(number)).normalize(), "f")
    if text.startswith("0") or text.startswith("."):
        return False
    rest = text[1:]
    return rest != "" and Decimal(rest) > 0


def records(path):
    checks = deposits = 0
    by_code = {}
    for line in open(path, encoding="latin-1").read().split("\n"):
        if not line:
            continue
        fields = line.split("\t") + [""] * 7
        number, payee, amount, code = fields[0], fields[2], fields[4] or "0", int(fields[5] or "1")
        if payee.startswith("||||||||"):
            break
        if not is_check(number):
            continue
        value = int((Decimal(amount) * 100).to_integral_value())
        if value < 0:
            deposits -= value
        else:
            checks += value
        by_code[code] = by_code.get(code, 0) + value
    out = [f"category {code} {value}" for code, value in sorted(by_code.items())]
    return out + [f"checks {checks}", f"deposits {deposits}", f"net {checks - deposits}"]


def main(argv):
    if len(argv) != 3 or argv[1] not in ("report", "balances", "records"):
        sys.exit(__doc__)
    print("\n".join({"report": report, "balances": balances, "records": records}[argv[1]](argv[2])))


if __name__ == "__main__":
    main(sys.argv)
