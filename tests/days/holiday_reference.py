#!/usr/bin/python3
"""Writes the public holidays of Japan that Debian's python3-holidays knows, one `yyyy-mm-dd`
line each in date order, as the independent reference for the computed calendar.

    /usr/bin/python3 tests/days/holiday_reference.py FIRST_YEAR LAST_YEAR OUTPUT

ctest runs it before days_reference_test; it needs no network.
"""
import sys

try:
    import holidays
except ImportError:
    sys.exit("holiday_reference.py: python3-holidays is missing: install Debian's "
             "python3-holidays (tools/setup.sh does)")

first, last, output = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
japan = holidays.Japan(years=range(first, last + 1))
with open(output, "w", encoding="ascii") as out:
    for day in sorted(japan):
        if first <= day.year <= last:
            out.write(day.isoformat() + "\n")
