/* The peer the benchmark measures a scan of answering devices against: what a master written on
 * libmodbus does, one read of two holding registers from each address in turn, each waited for
 * at most the response time-out and no longer than its reply takes (libmodbus returns once the
 * reply's expected length is in). Prints the addresses that answered, one a line.
 *
 *   libmodbusscan DEVICE SPEED FIRST LAST TIMEOUT_MS
 */
#include <modbus.h>

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    if (argc != 6) {
        fprintf(stderr, "usage: %s DEVICE SPEED FIRST LAST TIMEOUT_MS\n", argv[0]);
        return 2;
    }
    const int first = atoi(argv[3]);
    const int last = atoi(argv[4]);
    const long timeoutMs = atol(argv[5]);
    modbus_t *ctx = modbus_new_rtu(argv[1], atoi(argv[2]), 'N', 8, 1);
    if (ctx == NULL || modbus_connect(ctx) != 0) {
        fprintf(stderr, "%s: %s\n", argv[1], modbus_strerror(errno));
        return 1;
    }
    modbus_set_response_timeout(ctx, (uint32_t)(timeoutMs / 1000), (uint32_t)(timeoutMs % 1000) * 1000);
    for (int address = first; address <= last; ++address) {
        uint16_t registers[2];
        modbus_set_slave(ctx, address);
        if (modbus_read_registers(ctx, 1, 2, registers) == 2)
            printf("%d\n", address);
        else
            modbus_flush(ctx);
    }
    modbus_close(ctx);
    modbus_free(ctx);
    return 0;
}
