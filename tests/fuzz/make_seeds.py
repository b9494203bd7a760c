#!/usr/bin/env python3
"""Writes the small seed corpus of the fuzz targets (corpus/<target>/).

Records are laid out as docs/file-format.md describes them, each byte
stored plus 0x5A. Run it again only to change the seeds.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def scramble(plain):
    return bytes((b + 0x5A) % 256 for b in plain)


def text(value, width=51):
    raw = value.encode("cp1252")[: width - 1]
    return raw + bytes(width - len(raw))


def prefix(kind):
    return kind.encode() + b"VRNTxxxx" + bytes(3)


def record(body, size=318):
    return scramble(body + bytes(size - len(body)))


def header(name, method, par=None, holes=None):
    par = par or [4] * 18
    holes = holes or [0] * 18
    body = prefix("1") + text(name) + bytes(1) + struct.pack("<H", method)
    body += text("Old Course") + bytes(1)
    body += struct.pack("<18H", *par) + struct.pack("<18H", *holes)
    return record(body)


def flight(ident, name):
    return record(prefix("2") + struct.pack("<H", ident) + text(name) + text("other"))


def group(ident, name):
    return record(prefix("4") + struct.pack("<H", ident) + text(name) + text("1") + text("8:10")
                  + text(""))


def player(ident, first, last, handicap, flight_id, group_id, scores):
    body = prefix("3") + struct.pack("<H", ident) + text(first) + text(last)
    body += struct.pack("<H", 1) + struct.pack("<18H", *scores)
    body += struct.pack("<HHHH", handicap, flight_id, group_id, 0)
    return record(body)


def misc(number_text=None, password=None, sort=0, secondary=0):
    body = bytearray(128)
    if password is not None or sort:
        body[0:7] = b"VRNMISC"
    struct.pack_into("<H", body, 12, sort)
    struct.pack_into("<H", body, 70, secondary)
    value = password if password is not None else number_text
    if value is not None:
        raw = value.encode("cp1252")[:49]
        body[18:18 + len(raw)] = raw
    return scramble(bytes(body))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def entry(name, content):
    raw = name.encode("latin-1")
    return bytes([len(raw)]) + raw + struct.pack("<H", len(content)) + content


tournament = (header("Spring Open", 3, holes=[1, 0] * 9) + flight(1, "Alpha")
              + player(1, "John", "Smith", 12, 1, 2, list(range(3, 21)))
              + group(2, "Early") + player(2, "", "Brown", 65535, 9, 0, [9] * 18)
              + flight(2, "alpha"))
write("tournament_file", "spring_open", tournament)
write("tournament_file", "blank_header_and_a_torn_record", bytes(318) + tournament[318:700])
write("tournament_file", "callaway", header("Callaway Cup", 4) + player(1, "A", "", 0, 0, 0,
                                                                          [12] * 18))

write("misc_file", "all_four_records",
      misc(password="SECRET") + misc(sort=5, secondary=2) + misc("VRNT0000.DAT")
      + misc(sort=3))
write("misc_file", "remembered_pattern", misc() + misc() + misc("VRNT*.DAT"))
write("misc_file", "safe_password_torn",
      misc(password="$a$AAAAAAAAAAAAAAAAAAAAAA$AAAAAAAAAAAAAAAAAAAAAA")[:100])

write("load_list", "three_tournaments",
      entry("VRNT0000.DAT", header("Winter Cup", 1)) + entry("VRNT0003.DAT", b"")
      + entry("vrnt0004.dat", tournament) + entry("VRNMISC.DAT", misc() * 2 + misc("VRNT0000.DAT")))
write("load_list", "odd_names",
      entry("VRNTAB.DAT", header("Not Loadable", 2)) + entry(".VRNT0001.DAT.1.2.copying", b"x")
      + entry("VRNT????.DAT", b"") + entry("VRNT0001.DAT.DAT", tournament[:318]))

# A live results connection: the first byte is the size of the pieces the
# rest comes in.
score = b'{"code":"AAAABBBB","player":1,"hole":1,"strokes":4}'
write("http_request", "two_requests",
      b"\x07POST /api/scores HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
      b"Content-Type: application/json\r\nContent-Length: %d\r\n\r\n" % len(score) + score
      + b"GET /api/leaderboard?from=0&count=20 HTTP/1.1\r\nHost: h\r\n"
      b"Accept-Encoding: gzip;q=0.5\r\nIf-None-Match: W/\"ab\"\r\n\r\n")
write("http_request", "one_byte_pieces",
      b"\x01GET /api/group?code=AB%2DCD HTTP/1.0\r\nConnection: keep-alive\r\n\r\n")
