#!/usr/bin/python3
"""Writes the cloud-resource packs of the download-page scenarios: pack.zip (a
pack of version 1.0.1 under "CloudRes/", about 1.2 MB of stored pseudo-random
bytes, so the download takes a visible while), pack_part.zip (its first 40 %),
and broken.zip (a pack with an entry that climbs out of its folder, which the
app refuses). Same input, same files.

Usage: tests/scenarios/server/cloudres/make_packs.py
"""

import os
import random
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
STAMP = (2026, 12, 1, 0, 0, 0)


def entry(z, name, data):
    info = zipfile.ZipInfo(name, STAMP)
    info.compress_type = zipfile.ZIP_STORED
    z.writestr(info, data)


def main():
    rnd = random.Random(7)
    blob = bytes(rnd.getrandbits(8) for _ in range(1200 * 1024))
    pack = os.path.join(HERE, "pack.zip")
    with zipfile.ZipFile(pack, "w") as z:
        entry(z, "CloudRes/version.json", b"1.0.1")
        entry(z, "CloudRes/image/bg.bin", blob)
        entry(z, "CloudRes/language/readme.txt", "云资源 cloud resources\n".encode("utf-8"))
    data = open(pack, "rb").read()
    with open(os.path.join(HERE, "pack_part.zip"), "wb") as f:
        f.write(data[: (len(data) * 4 + 9) // 10])  # 40 % rounded up
    with zipfile.ZipFile(os.path.join(HERE, "broken.zip"), "w") as z:
        entry(z, "CloudRes/version.json", b"1.0.1")
        entry(z, "../outside.txt", b"must never be written")


if __name__ == "__main__":
    main()
