#!/usr/bin/python3
"""An implementation of the document container of its own, to check the program against.

Runs on Debian's python3 with its zlib and python3-pycryptodome (the Cryptodome package).

  oracle.py check DIR PASSWORD   every NAME.FORM.vrt in DIR must hold the body NAME.body
  oracle.py write DIR PASSWORD   writes NAME.FORM.oracle.vrt for every NAME.body in DIR

FORM is plain, compressed, encrypted or both. A file is the document header ("Vintrex", the
version 2200 as int16, the flags byte: bit 0 compressed, bit 1 encrypted) and the container.
"""

import os
import struct
import sys
import zlib

from Cryptodome.Cipher import Blowfish
from Cryptodome.Hash import MD2

MAGIC = b"Vintrex"
VERSION = 2200
FORMS = {"plain": 0, "compressed": 1, "encrypted": 2, "both": 3}


def checksum(data):
    return sum((index % 16) * byte for index, byte in enumerate(data)) & 0xFFFFFFFF


def counter_mode(password, iv, data):
    """Blowfish in counter mode, the 8-byte counter counted little-endian and wrapping."""
    key = MD2.new(password.encode("utf-8")).digest()
    block_cipher = Blowfish.new(key, Blowfish.MODE_ECB)
    counter = int.from_bytes(iv, "little")
    out = bytearray()
    for start in range(0, len(data), 8):
        keystream = block_cipher.encrypt(counter.to_bytes(8, "little"))
        out += bytes(a ^ b for a, b in zip(data[start:start + 8], keystream))
        counter = (counter + 1) % (1 << 64)
    return bytes(out)


def unpack(data, password):
    if data[:7] != MAGIC:
        raise ValueError("no magic")
    version, flags = struct.unpack_from("<hB", data, 7)
    if version != VERSION:
        raise ValueError("version %d" % version)
    position = 10
    if flags & 1:
        (content_sum,) = struct.unpack_from("<I", data, position)
        position += 4
    if flags & 2:
        (blob_sum,) = struct.unpack_from("<I", data, position)
        position += 4
    rest = data[position:]
    if flags & 2:
        if checksum(rest) != blob_sum:
            raise ValueError("blob checksum")
        plain = counter_mode(password, rest[:8], rest[8:])
        (inner_sum,) = struct.unpack_from("<I", plain, 0)
        rest = plain[4:]
        if checksum(rest) != inner_sum:
            raise ValueError("payload checksum")
    if flags & 1:
        inflater = zlib.decompressobj(-15)
        body = inflater.decompress(rest) + inflater.flush()
        if not inflater.eof or inflater.unused_data:
            raise ValueError("not one whole raw deflate stream")
        if checksum(body) != content_sum:
            raise ValueError("content checksum")
        rest = body
    return rest, flags


def pack(body, flags, password):
    fields = b""
    data = body
    if flags & 1:
        fields += struct.pack("<I", checksum(body))
        deflater = zlib.compressobj(9, zlib.DEFLATED, -15)
        data = deflater.compress(body) + deflater.flush()
    if flags & 2:
        iv = os.urandom(8)
        data = iv + counter_mode(password, iv, struct.pack("<I", checksum(data)) + data)
        fields += struct.pack("<I", checksum(data))
    return MAGIC + struct.pack("<hB", VERSION, flags) + fields + data


def bodies(folder):
    for name in sorted(os.listdir(folder)):
        if name.endswith(".body"):
            with open(os.path.join(folder, name), "rb") as stream:
                yield name[:-len(".body")], stream.read()


def check(folder, password):
    failures = 0
    checked = 0
    for name, body in bodies(folder):
        for form, flags in FORMS.items():
            path = os.path.join(folder, "%s.%s.vrt" % (name, form))
            with open(path, "rb") as stream:
                data = stream.read()
            try:
                unpacked, stored_flags = unpack(data, password)
                if stored_flags != flags:
                    raise ValueError("flags %d" % stored_flags)
                if unpacked != body:
                    raise ValueError("another body")
                checked += 1
            except (ValueError, struct.error) as error:
                print("%s: %s" % (path, error))
                failures += 1
    print("%d files checked, %d failures" % (checked + failures, failures))
    return 1 if failures or not checked else 0


def write(folder, password):
    for name, body in bodies(folder):
        for form, flags in FORMS.items():
            path = os.path.join(folder, "%s.%s.oracle.vrt" % (name, form))
            with open(path, "wb") as stream:
                stream.write(pack(body, flags, password))
    return 0


def main(arguments):
    if len(arguments) != 4 or arguments[1] not in ("check", "write"):
        print(__doc__)
        return 2
    command = check if arguments[1] == "check" else write
    return command(arguments[2], arguments[3])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
