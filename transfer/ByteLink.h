// The byte link the transfer engine reads and writes through. SerialPort implements it for
// a real port; tests use in-memory links and pseudo-terminals.
//
// One thread reads (the receive thread) while another may write; an implementation must
// allow that, and nothing more.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

class ByteLink {
public:
    virtual ~ByteLink() = default;

    // One byte, or false when none came within the first-byte time-out.
    virtual bool ReadByte(std::uint8_t& out) = 0;
    // Up to length bytes: returns once length bytes are there, once the line stays quiet
    // for the inter-byte gap after some data, or with 0 after the first-byte time-out.
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t length) = 0;
    // Writes the whole buffer; returns the count written (0 when the line failed).
    virtual std::size_t Write(const std::uint8_t* buffer, std::size_t length) = 0;
    // True once the other end has gone away for good (a closed pseudo-terminal, an unplugged
    // adapter): reads will never bring data again, so the reader stops instead of spinning.
    virtual bool lost() const { return false; }
    // Asks a Write that cannot make progress to give up; cleared again with false.
    virtual void setAbort(bool) { }
};

} // namespace quillon
