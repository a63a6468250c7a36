#!/usr/bin/env python3
"""Prints a saved record file as JSON, read straight from the binary record format.

It shares no code with the game's reader, so a file that it loads is a file that any reader of the format can
load. Usage: tools/nrbf/dump.py FILE...
"""
import json
import struct
import sys

PRIMITIVE = {1: '?', 2: 'B', 3: None, 5: None, 6: 'd', 7: 'h', 8: 'i', 9: 'q', 10: 'b', 11: 'f', 12: 'q', 13: 'Q',
             14: 'H', 15: 'I', 16: 'Q', 17: None, 18: None}


class Reader:
    def __init__(self, data):
        self.data, self.at, self.objects, self.classes, self.libraries = data, 0, {}, {}, {}

    def take(self, count):
        if self.at + count > len(self.data):
            raise ValueError(f'the file ends inside a record at byte {self.at}')
        chunk = self.data[self.at:self.at + count]
        self.at += count
        return chunk

    def unpack(self, fmt):
        return struct.unpack('<' + fmt, self.take(struct.calcsize('<' + fmt)))[0]

    def string(self):
        length, shift = 0, 0
        for _ in range(5):
            byte = self.unpack('B')
            length |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return self.take(length).decode('utf-8')
        raise ValueError('a string length is longer than five bytes')

    def primitive(self, kind):
        if kind == 3:  # a character: one UTF-8 sequence
            first = self.data[self.at]
            size = 1 if first < 0x80 else 2 if first < 0xE0 else 3 if first < 0xF0 else 4
            return self.take(size).decode('utf-8')
        if kind == 5:
            return self.string()
        if kind == 13:
            ticks = self.unpack('Q') & 0x3FFFFFFFFFFFFFFF
            return {'DateTime ticks': ticks}
        if kind not in PRIMITIVE or PRIMITIVE[kind] is None:
            raise ValueError(f'primitive type {kind} has no value')
        return self.unpack(PRIMITIVE[kind])

    def class_info(self):
        object_id, name, count = self.unpack('i'), self.string(), self.unpack('i')
        return object_id, name, [self.string() for _ in range(count)]

    def member_types(self, count):
        kinds = [self.unpack('B') for _ in range(count)]
        extra = []
        for kind in kinds:
            if kind in (0, 7):
                extra.append(self.unpack('B'))
            elif kind == 3:
                extra.append(self.string())
            elif kind == 4:
                extra.append((self.string(), self.unpack('i')))
            elif kind in (1, 2, 5, 6):
                extra.append(None)
            else:
                raise ValueError(f'unknown member type {kind}')
        return list(zip(kinds, extra))

    def member_values(self, name, members, types):
        values = {}
        for member, (kind, extra) in zip(members, types):
            values[member] = self.primitive(extra) if kind == 0 else self.record()
        return {'$class': name, **values}

    def remember(self, object_id, value):
        self.objects[object_id] = value
        return value

    def elements(self, count, element_kind=None, extra=None):
        items = []
        while len(items) < count:
            if element_kind == 0:
                items.append(self.primitive(extra))
                continue
            tag = self.data[self.at]
            if tag in (13, 14):
                self.at += 1
                items.extend([None] * (self.unpack('B') if tag == 13 else self.unpack('i')))
            else:
                items.append(self.record())
        if len(items) != count:
            raise ValueError('null runs overrun an array')
        return items

    def record(self):
        tag = self.unpack('B')
        if tag == 1:
            object_id, metadata = self.unpack('i'), self.unpack('i')
            name, members, types = self.classes[metadata]
            self.classes[object_id] = (name, members, types)
            return self.remember(object_id, self.member_values(name, members, types))
        if tag in (4, 5):
            object_id, name, members = self.class_info()
            types = self.member_types(len(members))
            if tag == 5:
                self.unpack('i')  # the library
            self.classes[object_id] = (name, members, types)
            return self.remember(object_id, self.member_values(name, members, types))
        if tag == 6:
            object_id = self.unpack('i')
            return self.remember(object_id, self.string())
        if tag == 7:
            object_id, shape, rank = self.unpack('i'), self.unpack('B'), self.unpack('i')
            lengths = [self.unpack('i') for _ in range(rank)]
            if shape in (3, 4, 5):
                [self.unpack('i') for _ in range(rank)]
            (kind, extra), = self.member_types(1)
            total = 1
            for length in lengths:
                total *= length
            items = self.elements(total, kind, extra)
            if shape in (2, 5) and rank == 2:
                items = [items[row * lengths[1]:(row + 1) * lengths[1]] for row in range(lengths[0])]
            return self.remember(object_id, items)
        if tag == 8:
            return self.primitive(self.unpack('B'))
        if tag == 9:
            return {'$ref': self.unpack('i')}
        if tag == 10:
            return None
        if tag == 12:
            library, name = self.unpack('i'), self.string()
            self.libraries[library] = name
            return self.record()
        if tag == 15:
            object_id, length, kind = self.unpack('i'), self.unpack('i'), self.unpack('B')
            return self.remember(object_id, [self.primitive(kind) for _ in range(length)])
        if tag in (16, 17):
            object_id, length = self.unpack('i'), self.unpack('i')
            return self.remember(object_id, self.elements(length))
        raise ValueError(f'unknown record {tag} at byte {self.at - 1}')

    def stream(self):
        if self.unpack('B') != 0:
            raise ValueError('no stream header')
        root, _header, major, minor = (self.unpack('i') for _ in range(4))
        if (major, minor) != (1, 0):
            raise ValueError(f'version {major}.{minor}')
        while self.data[self.at] != 11:
            self.record()
        self.at += 1
        if self.at != len(self.data):
            raise ValueError(f'{len(self.data) - self.at} bytes after the end of the stream')
        return self.resolve(self.objects[root], set())

    def resolve(self, value, path):
        if isinstance(value, dict) and '$ref' in value:
            target = value['$ref']
            if target in path:
                return {'$cycle': target}
            return self.resolve(self.objects[target], path | {target})
        if isinstance(value, dict):
            return {key: self.resolve(item, path) for key, item in value.items()}
        if isinstance(value, list):
            return [self.resolve(item, path) for item in value]
        return value


if __name__ == '__main__':
    for name in sys.argv[1:]:
        with open(name, 'rb') as file:
            print(json.dumps({name: Reader(file.read()).stream()}, ensure_ascii=False, indent=1))
